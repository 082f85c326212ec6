#pragma once
// Parts in data mode 2 join their data from up to 100 other named parts of their list (a
// document's, or a copy a drawing works on), in link-list order: the whole text of each source
// or a piece of it, optionally in decimal, with the source's check character and GS1
// identifier. Linked fields are a cache of the sources, recomputed for editing, for every
// printed label and after printing. A source is read in its current state, so a chain of links
// is up to date when each source comes before its targets in the list.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

#include "core/parts_list.h"

namespace qlt {

// Modes of UpdateLinkedParts.
namespace LinkMode {
inline constexpr int16_t kEditing = 0;   // display texts for the layout, with byte lengths
inline constexpr int16_t kPrinting = 1;  // the data printed for the current label
inline constexpr int16_t kAfterPrinting = 2;  // display texts again, byte lengths untouched
}  // namespace LinkMode

struct PartsRec;
class Document;

// Joined EAN-128 data in code set AUTO: a piece from a GS1 text source of variable length whose
// data does not fill that length is followed by the FNC1 separator "@<FNC1>". sourceText is
// the source's data, without identifier and check character.
bool EndsWithFnc1(int16_t barType, int16_t codeSet, const PartsRec& source, QStringView sourceText);

// GS1 DataBar types that hold one GTIN (BarCap::kGtin) take only the first 13 characters of a
// source whose identifier (in brackets) is "(00)", "(01)" or "(02)".
bool TakesFirst13(int16_t barType, QStringView ai);
inline constexpr qsizetype kDataBarDigits = 13;

// The piece a link entry takes of a text: `length` characters from character `start` (fewer at
// the end). A start or length below 1 takes nothing.
QString LinkPiece(QStringView text, int16_t start, int16_t length);

// The most characters a part's linked data may be: what a text's counted strings hold, what the
// largest symbol of a barcode's or 2D code's type carries; 0 for a part of no such bound. Linked
// data is formed to this, a symbol's with its escapes written at their longest: data longer is
// cut, and every print refuses it (LinkedDataCutFrom).
qsizetype LinkedDataMost(const PartsRec& part);

// The length the linked data of part t of the list (a text, barcode or 2D code) was given before
// it was cut to what the part holds, its sources joined as a printed label joins them; 0 when it
// was not cut. Only data at the bound is joined again to count it.
qsizetype LinkedDataCutFrom(PartList parts, int16_t t);

// Recomputes every linked part of the list. Link entries that name no other part are emptied
// in the record.
void UpdateLinkedParts(PartsCopy parts, int16_t mode);

// The index of the first part of the list whose trimmed name is `name`, with its line-0 text
// and byte length for the purpose; 0 with an empty text (and the byte length untouched) when
// no part has the name.
int16_t GetLinkSourceData(PartList parts, QStringView name, QString& text, int16_t& byteLength, int16_t purpose);

// 0 when the value suits every linked part of the document that names the source; -1 for a
// character or escape a target does not accept, -2 for an odd number of digits in code set C of
// a target.
int16_t CheckLinkSrcValue(const Document& doc, QStringView value, QStringView sourceName);

// The first linked part that refuses the value, as CheckLinkSrcValue finds it.
struct LinkSourceRefusal {
  int16_t result = 0;  // -1 or -2, as CheckLinkSrcValue answers
  int16_t target = 0;  // the linked part
  QString character;   // the character it does not accept; empty for escapes and code set C
};
std::optional<LinkSourceRefusal> FindLinkSourceRefusal(const Document& doc, QStringView value, QStringView sourceName);

}  // namespace qlt
