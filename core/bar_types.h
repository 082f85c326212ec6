#pragma once
// The barcode types of a barcode part (its `iBarType`, 0 to 27) as values, and what the file
// layout knows of them. What each type is and does is its descriptor's, in symbology
// (symbology/bar_type_descriptor.h).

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

// The kinds of 2D code of a 2D-code part (its `iBar2DKind`), in the order of the dialog's kind
// list. What each kind is and does is its descriptor's (symbology/bar2d_descriptor.h).
namespace Bar2DKind {
inline constexpr int16_t kQrModel1 = 0;
inline constexpr int16_t kQrModel2 = 1;
inline constexpr int16_t kMicroQr = 2;
inline constexpr int16_t kDataMatrixSquare = 3;
inline constexpr int16_t kDataMatrixRectangle = 4;
inline constexpr int16_t kPdf417 = 5;
inline constexpr int16_t kPdf417Truncated = 6;
}  // namespace Bar2DKind

// The values of `iCode128Set` (the barcode dialog's list cmbCode).
namespace CodeSet {
inline constexpr int16_t kA = 0;
inline constexpr int16_t kB = 1;
inline constexpr int16_t kC = 2;
inline constexpr int16_t kAuto = 3;  // chosen from the data when the symbol is drawn
}  // namespace CodeSet

// Facts of the file format, which the reader and writer need without asking the symbologies:
// the types whose records carry `iCode128Set`, and the types whose position a quiet zone of an
// old file moves (all but those with digits outside the bars, JAN-13 and UPC).
bool BarTypeStoresCodeSet(int type);
bool BarTypeShiftsWithQuietZone(int type);

}  // namespace qlt
