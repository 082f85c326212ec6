#include "symbology/key_rejection.h"

#include <QStringView>

#include "symbology/bar_type_descriptor.h"
#include "symbology/char_classes.h"

namespace qlt {

namespace {

// The marks of Code 128 code set A (codes 32 to 95) and of set B (32 to 127), as the
// symbology's tables give them; code 127 and the control characters are written as escapes.
constexpr QStringView kSetAMarks = u" !\"#$%&'()*+,-./:;<=>?@[\\]^_";
constexpr QStringView kSetBMarks = u" !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";
constexpr QStringView kSetP2 = u" !%&'()*+,-./:;<>=?_|@";
constexpr QStringView kSetP3 = u" !%&'()*+,-./:;<>=?_@";
constexpr QStringView kSetP4 = u" !#$%&'()*+,-./:;<=>?@[\\]^_'";
constexpr QStringView kSetNw = u"-$:/.+";
constexpr QStringView kSetC39 = u"-. $/+%";
constexpr QStringView kSetC = u"@<>ABCFNMOD";  // set C lets its escapes be typed: @<A> to @<C>, @<FNC1>, @<MOD10>
constexpr QStringView kSetQa = u" $%*+-./:";

constexpr int16_t kDoubleQuote = 34;

constexpr int16_t kBothCases = 0;
constexpr int16_t kUpperCase = 1;
constexpr int16_t kNoLetters = -1;

// What one row of the filter accepts: digits, letters of a case mode, a set and extra codes.
struct Accepts {
  bool digits = false;
  int16_t letters = kNoLetters;  // case mode
  QStringView set;
  int16_t extra1 = -1;
  int16_t extra2 = -1;
};

constexpr Accepts Row(bool digits, int16_t letters = kNoLetters, QStringView set = {},
                      int16_t extra1 = -1, int16_t extra2 = -1) {
  return Accepts{digits, letters, set, extra1, extra2};
}

bool Accepted(const Accepts& row, int16_t key) {
  if (row.digits && NotDigitChar(key, 0) == 0) return true;
  if (row.letters >= 0 && IsLetterChar(key, row.letters) == 0) return true;
  if (!row.set.isEmpty() && NotInCharSet(key, row.set) == 0) return true;
  return key == row.extra1 || key == row.extra2;
}

int16_t Reject(bool accepted) { return accepted ? 0 : 1; }

constexpr Accepts kDigits = Row(true);
constexpr Accepts kCode128SetA = Row(true, kUpperCase, kSetAMarks);
constexpr Accepts kCode128SetB = Row(true, kBothCases, kSetBMarks);
constexpr Accepts kCode128SetC = Row(true, kNoLetters, kSetC);
constexpr Accepts kRssWithComposite = Row(true, kBothCases, kSetP2, kDoubleQuote);

int16_t BarcodeKey(int16_t barType, int16_t key, int16_t variant) {
  if (BarTypeHas(barType, BarCap::kDigitsOnly)) return Reject(Accepted(kDigits, key));
  if (BarTypeHas(barType, BarCap::kCodeSets)) {
    switch (variant) {
      case CodeSet::kA: return Reject(Accepted(kCode128SetA, key));
      case CodeSet::kB: case CodeSet::kAuto: return Reject(Accepted(kCode128SetB, key));
      case CodeSet::kC: return Reject(Accepted(kCode128SetC, key));
      default: return 1;
    }
  }
  if (BarTypeHas(barType, BarCap::kFullAscii)) return Reject(Accepted(kCode128SetB, key));
  if (BarTypeHas(barType, BarCap::kGtin)) return Reject(Accepted(variant == 0 ? kDigits : kRssWithComposite, key));
  switch (barType) {
    case BarType::kCodabar:
      return Reject(Accepted(Row(true, kNoLetters, kSetNw), key));
    case BarType::kCode39:
      return Reject(Accepted(Row(true, kUpperCase, kSetC39), key));
    case BarType::kPostalCustomer:
      return Reject(Accepted(Row(true, kUpperCase, u"-"), key) || (key >= 11 && key <= 18));
    case BarType::kDataBarExpanded:
      return Reject(Accepted(variant == 0 ? Row(true, kBothCases, kSetP3, kDoubleQuote)
                                          : kRssWithComposite,
                             key));
    default:
      return 1;
  }
}

int16_t TwoDimensionalKey(int16_t qrMode, int16_t key, int16_t variant) {
  constexpr int16_t kQr = 0;
  constexpr int16_t kMatrixOrPdf = 1;
  if (variant != kQr && variant != kMatrixOrPdf) return 1;
  switch (qrMode) {
    case 0:
      return Reject(Accepted(kDigits, key));
    case 1:
      return variant == kQr ? Reject(Accepted(Row(true, kUpperCase, kSetQa), key))
                            : Reject(Accepted(Row(true, kUpperCase, kSetP4, kDoubleQuote), key));
    case 2:
      return variant == kQr ? Reject(IsSingleByteCode(key) == 0) : 1;
    case 3:
      return 0;
    default:
      return 1;
  }
}

}  // namespace

int16_t IsKeyRejected(int16_t kind, int16_t mode, int16_t key, int16_t variant) {
  if (key == kBackspaceKey) return 0;
  switch (kind) {
    case 1: return mode == 0 ? Reject(IsSingleByteCode(key) == 1) : 0;
    case 2: return BarcodeKey(mode, key, variant);
    case 4: return TwoDimensionalKey(mode, key, variant);
    default: return 1;
  }
}

}  // namespace qlt
