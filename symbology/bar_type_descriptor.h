#pragma once
// What one barcode type (a part's `iBarType`, 0 to 27) is and does, as plain data kept in its
// symbology's folder: its names, capabilities and longest data, whether the type list offers
// it, and the rules that only it knows (how a part's record and data become the symbol that
// Encode takes, how its data is prepared). bar_type_registry.cpp holds the one table of them
// in type order; code asks the table instead of comparing type numbers:
//
//   if (BarTypeHas(part.iBarType, BarCap::kCodeSets)) ...
//   if (const BarTypeDescriptor* d = FindBarType(part.iBarType)) ... d->maxLength ...
//
// A question about one type alone compares with its named constant (BarType::kEan128).

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/bar_types.h"
#include "core/parts_rec.h"
#include "symbology/bar_data_fault.h"
#include "symbology/bar_type_layout.h"
#include "symbology/escapes/escape_faults.h"
#include "symbology/gs1/gs1_element_check.h"
#include "symbology/linear/linear_symbol.h"

namespace qlt {

// What a type can do, as flags; a type has any number of them.
namespace BarCap {
// One-dimensional bars, drawn by the bar routines (types 0 to 21).
inline constexpr uint32_t kLinear = 1u << 0;
// GS1 DataBar, made as a picture; may carry a 2D composite part (`bRssCom`).
inline constexpr uint32_t kDataBar = 1u << 1;
// JAN, EAN and UPC with their add-ons: the bar height may follow the standard (`iJanBarH`).
inline constexpr uint32_t kEanUpc = 1u << 2;
// Human-readable digits stand outside the bars, left (and right) of them: JAN-13 and UPC.
inline constexpr uint32_t kDigitsOutside = 1u << 3;
// Data of digits only.
inline constexpr uint32_t kDigitsOnly = 1u << 4;
// Code sets A, B, C or AUTO (`iCode128Set`, stored in the record for these types).
inline constexpr uint32_t kCodeSets = 1u << 5;
// Data in escape notation whose characters and escapes are checked against the code set.
inline constexpr uint32_t kEscapes = 1u << 6;
// Escapes checked as full ASCII rather than by code sets.
inline constexpr uint32_t kFullAscii = 1u << 7;
// The human-readable line never shows the check character.
inline constexpr uint32_t kHidesCheck = 1u << 8;
// One GTIN of 13 digits (the check digit is the symbol's own): DataBar but Expanded.
inline constexpr uint32_t kGtin = 1u << 9;
}  // namespace BarCap

// One entry of a check-character list, in Japanese and in English.
struct CheckOptionText {
  const char16_t* japanese;
  const char16_t* english;
};

// A part's symbol as Encode takes it, and the human-readable line it shows instead of its
// data, if any.
struct LinearRequest {
  LinearType type = {};
  QString data = {};
  std::optional<QString> humanText = std::nullopt;  // with humanMode, replaces the style's line
  int humanMode = 0;
};

struct BarTypeDescriptor {
  int16_t type = 0;
  const char16_t* japaneseName = u"";
  const char16_t* englishName = u"";
  uint32_t caps = 0;  // BarCap flags
  // The longest data the type takes, in bytes; with a composite part for DataBar types. JAN,
  // EAN and UPC count their check digit (which may be typed) and, for UPC-E, its number system.
  int16_t maxLength = 0;
  int16_t maxLengthComposite = 0;
  // In the barcode dialog's type list; listedAfter puts it right after another type there
  // instead of in type order (-1: in type order).
  bool offered = true;
  int16_t listedAfter = -1;
  // The symbol of a part's record and checked data; null for the types not drawn as 1D bars.
  std::optional<LinearRequest> (*linearRequest)(const PartsRec& part, const QString& data) = nullptr;
  // The data as the symbol is drawn from it (a check digit or a padding digit added); null
  // keeps the data as it is.
  QString (*prepareData)(const PartsRec& part, const QString& data) = nullptr;
  // The key filter of the type's data: 1 refuses the key (a CP932 code), 0 takes it. variant:
  // the part's code set for types with code sets, its composite choice for GS1 DataBar.
  int16_t (*keyRejected)(int16_t key, int16_t variant) = nullptr;
  // The filter of a data box, where what was typed before the key counts too; null: keyRejected.
  int16_t (*keyRejectedAfter)(int16_t key, int16_t variant, QStringView before) = nullptr;
  // Whether control codes may be put into the data in the part's code set: in the print-data
  // grid's cells and the barcode dialog (cellRule), or by the grid's row buttons. Null: never.
  bool (*controlCodes)(int16_t codeSet, bool cellRule) = nullptr;
  // The notation the data's escapes are judged by (types with BarCap::kEscapes).
  EscapedSymbol escapes = EscapedSymbol::kCode128;
  // The type's own rules over prepared data; null holds each character to the key filter.
  // Either way the data is first held to maxLength (escapes counting as the characters they
  // stand for), unless countsOwnDigits.
  std::optional<BarDataFault> (*dataFault)(const PartsRec& part, QStringView prepared,
                                           EscapeJudgement judgement) = nullptr;
  // The GS1 element strings the type's symbol carries, read and held to the one check of GS1 data
  // wherever the data comes from (typed, stored, numbered, linked, given at print time);
  // dataFault asks it too. A JAN, EAN or UPC symbol carries a GTIN, (01). Null for a type whose
  // symbol carries no GS1 data.
  Gs1Reading (*gs1Reading)(const PartsRec& part, QStringView prepared) = nullptr;
  // The data is nothing but element strings (GS1-128, GS1 DataBar Expanded).
  bool holdsElementStrings = false;
  // The type's rules count the data's digits themselves: maxLength is not applied.
  bool countsOwnDigits = false;
  // Data that numbering changes on every label, where a check digit typed would be wrong on the
  // next; null: no such rule.
  std::optional<BarDataFault> (*numberedFault)(const PartsRec& part, QStringView data) = nullptr;
  // GS1-128: a linked GS1 source keeps its identifier, and in AUTO a variable-length one that
  // falls short of its length ends with FNC1.
  bool linksGs1 = false;
  // The barcode dialog's rows for the type.
  BarTypeLayout layout = {};
  // The check-character choices of code set C, entry e stored as iCheckOpt e + 1; empty for a
  // type with no such choice.
  std::span<const CheckOptionText> checkOptions = {};
  // GS1 DataBar: the symbol's fixed height in modules; 0 for a type whose height is chosen.
  int16_t heightModules = 0;
};

// The descriptor of a type; nullptr for a number that is no barcode type.
const BarTypeDescriptor* FindBarType(int type);

// True when the type has every flag of `caps`; false for a number that is no barcode type.
bool BarTypeHas(int type, uint32_t caps);

// True for a type drawn as 1D bars (its descriptor has a linearRequest).
bool BarTypeDrawnAsBars(int type);

// True for a type whose linked GS1 data keeps its identifiers (GS1-128).
bool BarTypeLinksGs1(int type);

// The offered types in the order the type list shows them.
std::vector<int16_t> OfferedBarTypes();

// The check-character choices of code set C, which every type with code sets shares.
std::span<const CheckOptionText> CodeSetCheckOptions();

// The code set in force at the end of data in escape notation (types with BarCap::kEscapes):
// the last one its escapes choose, or `chosen` (the part's iCode128Set) when they choose none.
int16_t CodeSetAtEndOf(QStringView data, int16_t chosen);

}  // namespace qlt
