#pragma once
// The data text of a part of a list for a purpose, by its kind and data mode; the evaluated
// text kept in sDataText; the longest data a part accepts; and the key filter of print-data
// entry. Nothing here changes a part's settings.

#include <QString>
#include <QStringView>
#include <cstdint>

#include "core/parts_list.h"

namespace qlt {

class Document;

// The purpose of a data-text request.
namespace PartsTextPurpose {
inline constexpr int16_t kView = 0;   // editor view: placeholders for variable and date texts
inline constexpr int16_t kPrint = 1;  // the data printed for the current label
inline constexpr int16_t kViewLinkedPrint = 2;  // editor view, but linked text gives its print data
}  // namespace PartsTextPurpose

// Barcode fixed and variable data live in fields of this many CP932 bytes in the document file.
inline constexpr int16_t kStoredBarDataBytes = 50;

// Fills text, byteLength (CP932 bytes) and lineCount of part n of the list for the purpose;
// line (0 to 49) matters for text parts only. Outputs the part does not give keep what they
// held: every output for kinds other than text, barcode and 2D code and for data modes other
// than 0 to 2 or a line outside 0 to 49; the line count for barcode and 2D-code parts.
void GetPartsText(PartList parts, int16_t n, QString& text, int16_t& byteLength, int16_t& lineCount,
                  int16_t purpose, int16_t line);

// The part's name through TrimNull.
QString GetPartsName(const PartsRec& part);

// sDataText of every text, barcode and 2D-code part := its print text of line 0.
void RefreshPartsText(Document& doc);

// The longest data (characters as entered, escapes not counted) part n accepts; 0 when its data
// has no such limit. Stored barcode data (fixed and variable) never gets more than
// kStoredBarDataBytes, and never 0.
int16_t GetMaxDataLen(const Document& doc, int16_t n);
// The same of a part's record.
int16_t PartMaxDataLen(const PartsRec& part);

// -1 when the key (a CP932 code) must be discarded from part n's print data, 0 when it is
// accepted. text is the data typed so far and caret the number of characters before the caret.
int16_t IsPartsKeyRejected(const Document& doc, int16_t n, int16_t key, QStringView text, int caret);

}  // namespace qlt
