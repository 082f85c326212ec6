#pragma once
// The barcode types of a barcode part (its `iBarType`, 0 to 27): one table that names each
// type and says what it can do. Code asks the table a question ("does this type take Code 128
// code sets?") instead of comparing type numbers:
//
//   if (BarTypeHas(part.iBarType, BarCap::kCodeSets)) ...
//   if (const BarTypeInfo* info = FindBarType(part.iBarType)) ... info->maxLength ...
//
// A question about one type alone compares with its named constant (BarType::kEan128). The
// table sits in core because the document reader and writer ask it too.

#include <cstdint>

namespace qlt {

namespace BarType {
inline constexpr int16_t kJan8 = 0;
inline constexpr int16_t kJan8AddOn2 = 1;
inline constexpr int16_t kJan8AddOn5 = 2;
inline constexpr int16_t kJan13 = 3;
inline constexpr int16_t kJan13AddOn2 = 4;
inline constexpr int16_t kJan13AddOn5 = 5;
inline constexpr int16_t kCodabar = 6;  // NW-7
inline constexpr int16_t kItf = 7;      // interleaved 2 of 5
inline constexpr int16_t kCode39 = 8;
inline constexpr int16_t kCode128 = 9;
inline constexpr int16_t kPostalCustomer = 10;  // named, never offered and never drawn
inline constexpr int16_t kUpcA = 11;
inline constexpr int16_t kUpcAAddOn2 = 12;
inline constexpr int16_t kUpcAAddOn5 = 13;
inline constexpr int16_t kUpcE = 14;
inline constexpr int16_t kUpcEAddOn2 = 15;
inline constexpr int16_t kUpcEAddOn5 = 16;
inline constexpr int16_t kEan128 = 17;
inline constexpr int16_t kSscc18 = 18;
inline constexpr int16_t kIndustrial2of5 = 19;  // although its name begins "ITF("
inline constexpr int16_t kCode93 = 20;
inline constexpr int16_t kCode39FullAscii = 21;
inline constexpr int16_t kDataBarOmni = 22;  // "RSS-14"
inline constexpr int16_t kDataBarTruncated = 23;
inline constexpr int16_t kDataBarStacked = 24;
inline constexpr int16_t kDataBarStackedOmni = 25;
inline constexpr int16_t kDataBarLimited = 26;
inline constexpr int16_t kDataBarExpanded = 27;
inline constexpr int kCount = 28;
}  // namespace BarType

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
// Code 128 code sets A, B, C or AUTO (`iCode128Set`, stored in the record for these types).
inline constexpr uint32_t kCodeSets = 1u << 5;
// Data in escape notation whose characters and escapes are checked against the code set.
inline constexpr uint32_t kEscapes = 1u << 6;
// Escapes checked as full ASCII (Code 93, Code 39 Full ASCII) rather than by Code 128 sets.
inline constexpr uint32_t kFullAscii = 1u << 7;
// The human-readable line never shows the check character.
inline constexpr uint32_t kHidesCheck = 1u << 8;
// One GTIN of 13 digits (the check digit is the symbol's own): DataBar but Expanded.
inline constexpr uint32_t kGtin = 1u << 9;
}  // namespace BarCap

// The values of `iCode128Set` (the barcode dialog's list cmbCode).
namespace CodeSet {
inline constexpr int16_t kA = 0;
inline constexpr int16_t kB = 1;
inline constexpr int16_t kC = 2;
inline constexpr int16_t kAuto = 3;  // chosen from the data when the symbol is drawn
}  // namespace CodeSet

struct BarTypeInfo {
  int16_t type = 0;
  const char16_t* japaneseName = u"";
  const char16_t* englishName = u"";
  uint32_t caps = 0;  // BarCap flags
  // The longest data the type takes, in bytes; with a composite part for DataBar types. JAN,
  // EAN and UPC count their check digit (which may be typed) and, for UPC-E, its number system.
  int16_t maxLength = 0;
  int16_t maxLengthComposite = 0;
};

// The row of a type; nullptr for a number that is no barcode type.
const BarTypeInfo* FindBarType(int type);

// True when the type has every flag of `caps`; false for a number that is no barcode type.
bool BarTypeHas(int type, uint32_t caps);

}  // namespace qlt
