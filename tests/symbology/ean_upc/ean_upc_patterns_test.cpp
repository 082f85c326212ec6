// Module patterns of reference symbols (tests/symbology/linear/bar_patterns.h).

#include <gtest/gtest.h>

#include "symbology/ean_upc/ean_upc_encoder.h"
#include "tests/symbology/linear/bar_patterns.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

QString Pattern(const std::optional<EanUpcSymbol>& symbol) { return symbol ? symbol->pattern.text() : u"none"_s; }

TEST(BarPatterns, EanAndUpc) {
  struct Case {
    EanUpcKind kind;
    QString main;
    QString addOn;
    QString expected;
  };
  const Case cases[] = {
      // EAN-13 4901234567894: leading 4 gives sets A B A A B B on the left.
      {EanUpcKind::Ean13, u"490123456789"_s, {},
       u"111"                                      // start guard
       u"3112" u"1123" u"2221" u"2122" u"1141" u"2311"  // 9A 0B 1A 2A 3B 4B
       u"11111"                                    // centre guard
       u"1231" u"1114" u"1312" u"1213" u"3112" u"1132"  // 5 6 7 8 9 4(check), set C
       u"111"_s},
      // The same with its check digit given.
      {EanUpcKind::Ean13, u"4901234567894"_s, {},
       u"111" u"3112" u"1123" u"2221" u"2122" u"1141" u"2311" u"11111" u"1231" u"1114" u"1312" u"1213" u"3112"
       u"1132" u"111"_s},
      // UPC-A 012345678905 is EAN-13 with a leading 0: all set A on the left.
      {EanUpcKind::UpcA, u"01234567890"_s, {},
       u"111" u"3211" u"2221" u"2122" u"1411" u"1132" u"1231" u"11111" u"1114" u"1312" u"1213" u"3112" u"3211"
       u"1231" u"111"_s},
      // EAN-8 49012347.
      {EanUpcKind::Ean8, u"4901234"_s, {},
       u"111" u"1132" u"3112" u"3211" u"2221" u"11111" u"2122" u"1411" u"1132" u"1312" u"111"_s},
      // UPC-E 01234565: number system 0 and check 5 give sets B A A B B A; end guard 010101.
      {EanUpcKind::UpcE, u"0123456"_s, {},
       u"111" u"1222" u"2122" u"1411" u"2311" u"1321" u"1114" u"111111"_s},
      // Number system 1 (check digit 2 of 11234500006) swaps the sets: B B A A B A becomes A A B B A B.
      {EanUpcKind::UpcE, u"1123456"_s, {},
       u"111" u"2221" u"2122" u"1141" u"2311" u"1231" u"4111" u"111111"_s},
      // EAN-13 with the 2-digit add-on 12 (12 mod 4 = 0: sets A A) after a 9-module gap.
      {EanUpcKind::Ean13, u"490123456789"_s, u"12"_s,
       u"111" u"3112" u"1123" u"2221" u"2122" u"1141" u"2311" u"11111" u"1231" u"1114" u"1312" u"1213" u"3112"
       u"1132" u"111" u"9" u"112" u"2221" u"11" u"2122"_s},
      // 5-digit add-on 52495: 3(5+4+5) + 9(2+9) = 141, sets B A B A A.
      {EanUpcKind::Ean8, u"4901234"_s, u"52495"_s,
       u"111" u"1132" u"3112" u"3211" u"2221" u"11111" u"2122" u"1411" u"1132" u"1312" u"111" u"9" u"112" u"1321"
       u"11" u"2122" u"11" u"2311" u"11" u"3112" u"11" u"1231"_s},
      // Refused: wrong check digit, letters, short data, add-on of three digits, number system 2.
      {EanUpcKind::Ean13, u"4901234567895"_s, {}, u"none"_s},
      {EanUpcKind::Ean13, u"49012345678A"_s, {}, u"none"_s},
      {EanUpcKind::Ean13, u"49012345678"_s, {}, u"none"_s},
      {EanUpcKind::Ean13, u"490123456789"_s, u"123"_s, u"none"_s},
      {EanUpcKind::UpcE, u"2123456"_s, {}, u"none"_s},
      // UPC-E 210507 stands for UPC-A 02105000007, whose own UPC-E form is 210574.
      {EanUpcKind::UpcE, u"0210507"_s, {}, u"none"_s},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Pattern(EncodeEanUpc(c.kind, c.main, c.addOn, true)), c.expected) << c.main.toStdString();
  }
}

TEST(BarPatterns, UpcECheckDigitComesFromTheExpandedNumber) {
  // The last digit chooses how UPC-E expands to UPC-A before the check digit is taken.
  struct Case {
    QString upcE;
    QString digits;
  };
  const Case cases[] = {
      {u"0123450"_s, u"01234505"_s},  // 01200000345: check 5
      {u"0123453"_s, u"01234531"_s},  // 01230000045: check 1
      {u"0123454"_s, u"01234543"_s},  // 01234000005: check 3
      {u"0123456"_s, u"01234565"_s},  // 01234500006: check 5
  };
  for (const Case& c : cases) {
    const auto symbol = EncodeEanUpc(EanUpcKind::UpcE, c.upcE, {}, true);
    ASSERT_TRUE(symbol.has_value()) << c.upcE.toStdString();
    EXPECT_EQ(symbol->digits, c.digits);
  }
}

}  // namespace
}  // namespace qlt
