/*
 * Builds EAN-13, UPC-A, EAN-8 and UPC-E bar patterns, with an optional two- or five-digit add-on,
 * plus the digit groups that place the printed digits. EncodeEanUpc checks the add-on, then
 * WithCheckDigit completes or verifies the check digit before the encoder for the kind runs and
 * the add-on is appended. Digits are written as module widths from the set tables. The order of
 * sets in a half carries the leading digit (EAN-13), the number system and check digit (UPC-E) or
 * the add-on's checksum.
 */
#include "symbology/ean_upc/ean_upc_encoder.h"

#include <array>

#include "symbology/gs1/gs1_check_digit.h"
#include "symbology/ean_upc/upc_e_numbers.h"

namespace qlt {
namespace {

// Module widths of the digits in number set A (odd parity, from a space); set C is the same
// from a bar; set B is set A reversed.
constexpr std::array<const char16_t*, 10> kSetA = {u"3211", u"2221", u"2122", u"1411", u"1132",
                                                   u"1231", u"1114", u"1312", u"1213", u"3112"};
// Each entry is set A's widths reversed, for example "3211" and "1123".
constexpr std::array<const char16_t*, 10> kSetB = {u"1123", u"1222", u"2212", u"1141", u"2311",
                                                   u"1321", u"4111", u"2131", u"3121", u"2113"};
// Sets of the left half of EAN-13 by the leading digit.
constexpr std::array<const char16_t*, 10> kEan13Sets = {u"AAAAAA", u"AABABB", u"AABBAB", u"AABBBA", u"ABAABB",
                                                        u"ABBAAB", u"ABBBAA", u"ABABAB", u"ABABBA", u"ABBABA"};
// Sets of UPC-E with number system 0 by the check digit (number system 1 swaps A and B).
constexpr std::array<const char16_t*, 10> kUpcESets = {u"BBBAAA", u"BBABAA", u"BBAABA", u"BBAAAB", u"BABBAA",
                                                       u"BAABBA", u"BAAABB", u"BABABA", u"BABAAB", u"BAABAB"};
constexpr std::array<const char16_t*, 4> kAddOn2Sets = {u"AA", u"AB", u"BA", u"BB"};
constexpr std::array<const char16_t*, 10> kAddOn5Sets = {u"BBAAA", u"BABAA", u"BAABA", u"BAAAB", u"ABBAA",
                                                         u"AABBA", u"AAABB", u"ABABA", u"ABAAB", u"AABAB"};

// No range check; every caller has already checked that the text holds only digits.
int DigitAt(QStringView text, qsizetype i) { return text[i].unicode() - u'0'; }

// A digit in set A or B (from a space) or C (from a bar).
void AddDigit(BarPattern& pattern, int digit, char16_t set, bool guard = false) {
  if (set == u'B') {
    pattern.addModules(kSetB[digit], false, guard);
  } else {
    // Set C uses set A's widths but starts from a bar.
    pattern.addModules(kSetA[digit], set == u'A' ? false : true, guard);
  }
}

// UPC-E counts seven (number system and six digits); for the other kinds the count is the enum's
// numeric value less one.
int MainLength(EanUpcKind kind) { return kind == EanUpcKind::UpcE ? 7 : static_cast<int>(kind) - 1; }

// Digits with the check digit, or empty when the main part does not fit.
QString WithCheckDigit(EanUpcKind kind, QStringView main) {
  const int length = MainLength(kind);
  // The main part must be exactly length digits, or length plus a typed check digit.
  if (!IsDigitText(main) || (main.size() != length && main.size() != length + 1)) return {};
  // A UPC-E number of another form than its UPC-A number's own would read as that other number.
  if (kind == EanUpcKind::UpcE && CompressToUpcE(ExpandUpcE(main.left(length))) != main.left(length)) return {};
  const QChar check = Gs1CheckDigit(kind == EanUpcKind::UpcE ? QStringView(ExpandUpcE(main.left(length)))
                                                              : main.left(length));
  // A typed check digit that differs from the counted one makes the whole encoding fail.
  if (main.size() == length + 1 && main[length] != check) return {};
  return main.left(length).toString() + check;
}

void AddAddOn(EanUpcSymbol& symbol, QStringView addOn) {
  // The separation space comes first, so addOnFirstModule marks the add-on's own first module.
  symbol.pattern.addSpace(RunWidth::Module, kAddOnSeparation);
  symbol.addOnFirstModule = symbol.pattern.moduleCount();
  const char16_t* sets;
  if (addOn.size() == 2) {
    // The two-digit parity follows the value mod 4; for example, "34" gives 2, so "BA".
    sets = kAddOn2Sets[(DigitAt(addOn, 0) * 10 + DigitAt(addOn, 1)) % 4];
  } else {
    // For example, "52495": 3*(5+4+5) = 42 and 9*(2+9) = 99, giving 141, so entry 1, "BABAA".
    const int sum = 3 * (DigitAt(addOn, 0) + DigitAt(addOn, 2) + DigitAt(addOn, 4)) +
                    9 * (DigitAt(addOn, 1) + DigitAt(addOn, 3));
    sets = kAddOn5Sets[sum % 10];
  }
  // The add-on start "112" begins with a bar; "11" between digits begins with a space.
  symbol.pattern.addModules(u"112", true);
  for (qsizetype i = 0; i < addOn.size(); ++i) {
    if (i > 0) symbol.pattern.addModules(u"11", false);
    AddDigit(symbol.pattern, DigitAt(addOn, i), sets[i]);
  }
  symbol.addOn = addOn.toString();
  symbol.groups.push_back(
      {symbol.addOn, symbol.addOnFirstModule, symbol.pattern.moduleCount(), DigitGroup::Place::AddOn});
}

void EncodeEan13OrUpcA(EanUpcSymbol& symbol, bool upcA, bool showCheck) {
  const QString& d = symbol.digits;  // UPC-A: 12 digits, encoded as EAN-13 with a leading 0
  // The leading 0 selects "AAAAAA", so UPC-A's left half is all set A.
  const QString digits = upcA ? u'0' + d : d;
  BarPattern& p = symbol.pattern;
  p.addModules(u"111", true, true);
  const char16_t* sets = kEan13Sets[DigitAt(digits, 0)];
  // For UPC-A, the guard flag also goes to the first left digit and the last right digit.
  for (int i = 1; i <= 6; ++i) AddDigit(p, DigitAt(digits, i), sets[i - 1], upcA && i == 1);
  p.addModules(u"11111", false, true);
  for (int i = 7; i <= 12; ++i) AddDigit(p, DigitAt(digits, i), u'C', upcA && i == 12);
  p.addModules(u"111", true, true);
  using Place = DigitGroup::Place;
  if (upcA) {
    // Group bounds are module indices: start guard 3 plus the first digit's 7 gives 10, the centre
    // guard occupies 45 to 50, and the symbol ends at 95.
    symbol.groups = {{d.left(1), 0, 0, Place::LeftOutside},
                     {d.mid(1, 5), 10, 45, Place::Under},
                     {d.mid(6, 5), 50, 85, Place::Under}};
    if (showCheck) symbol.groups.push_back({d.right(1), 95, 95, Place::RightOutside});
  } else {
    // EAN-13's halves span modules 3 to 45 and 50 to 92; the right group shows six digits with the
    // check digit, five without.
    symbol.groups = {{d.left(1), 0, 0, Place::LeftOutside},
                     {d.mid(1, 6), 3, 45, Place::Under},
                     {showCheck ? d.mid(7, 6) : d.mid(7, 5), 50, 92, Place::Under}};
  }
}

void EncodeEan8(EanUpcSymbol& symbol, bool showCheck) {
  const QString& d = symbol.digits;
  BarPattern& p = symbol.pattern;
  p.addModules(u"111", true, true);
  for (int i = 0; i < 4; ++i) AddDigit(p, DigitAt(d, i), u'A');
  p.addModules(u"11111", false, true);
  for (int i = 4; i < 8; ++i) AddDigit(p, DigitAt(d, i), u'C');
  p.addModules(u"111", true, true);
  // EAN-8: 3 guard modules plus 4 digits of 7 give 31; the right half runs from 36 to 64.
  symbol.groups = {{d.left(4), 3, 31, DigitGroup::Place::Under},
                   {showCheck ? d.mid(4, 4) : d.mid(4, 3), 36, 64, DigitGroup::Place::Under}};
}

void EncodeUpcE(EanUpcSymbol& symbol, bool showCheck) {
  const QString& d = symbol.digits;  // number system, six digits, check digit
  BarPattern& p = symbol.pattern;
  p.addModules(u"111", true, true);
  // d holds eight characters, and the check digit at index 7 chooses the sets.
  const char16_t* sets = kUpcESets[DigitAt(d, 7)];
  for (int i = 1; i <= 6; ++i) {
    char16_t set = sets[i - 1];
    if (d[0] == u'1') set = set == u'A' ? u'B' : u'A';
    AddDigit(p, DigitAt(d, i), set);
  }
  // UPC-E has no centre guard; its six-module end guard brings the total to 51, where the check
  // digit is shown.
  p.addModules(u"111111", false, true);
  symbol.groups = {{d.left(1), 0, 0, DigitGroup::Place::LeftOutside}, {d.mid(1, 6), 3, 45, DigitGroup::Place::Under}};
  if (showCheck) symbol.groups.push_back({d.right(1), 51, 51, DigitGroup::Place::RightOutside});
}

}  // namespace

std::optional<EanUpcSymbol> EncodeEanUpc(EanUpcKind kind, QStringView main, QStringView addOn, bool showCheck) {
  // An add-on, when given, must be exactly 2 or 5 digits.
  if (!addOn.isEmpty() && (!IsDigitText(addOn) || (addOn.size() != 2 && addOn.size() != 5))) return std::nullopt;
  EanUpcSymbol symbol;
  symbol.digits = WithCheckDigit(kind, main);
  // Empty means the main part failed WithCheckDigit.
  if (symbol.digits.isEmpty()) return std::nullopt;
  switch (kind) {
    case EanUpcKind::Ean13:
      EncodeEan13OrUpcA(symbol, false, showCheck);
      break;
    case EanUpcKind::UpcA:
      EncodeEan13OrUpcA(symbol, true, showCheck);
      break;
    case EanUpcKind::Ean8:
      EncodeEan8(symbol, showCheck);
      break;
    case EanUpcKind::UpcE:
      EncodeUpcE(symbol, showCheck);
      break;
  }
  if (!addOn.isEmpty()) AddAddOn(symbol, addOn);
  return symbol;
}

}  // namespace qlt
