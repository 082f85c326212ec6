// Module patterns of reference symbols, written out from the symbology standards' tables one
// character at a time (bars and spaces alternate from a bar; digits are module counts, n/w/g
// narrow, wide and gap elements).

#include <gtest/gtest.h>

#include "platform/barcode/codabar_encoder.h"
#include "platform/barcode/code128_encoder.h"
#include "platform/barcode/code39_encoder.h"
#include "platform/barcode/code93_encoder.h"
#include "platform/barcode/ean_upc_encoder.h"
#include "platform/barcode/industrial25_encoder.h"
#include "platform/barcode/itf_encoder.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

QString Pattern(const std::optional<EncodedSymbol>& symbol) { return symbol ? symbol->pattern.text() : u"none"_s; }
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

TEST(BarPatterns, Code39) {
  // *CODE39W*: the check W is 12+24+13+14+3+9 = 75, 75 mod 43 = 32.
  EXPECT_EQ(Pattern(EncodeCode39(u"CODE39"_s, true)),
            u"nwnnwnwnn" u"g" u"wnwnnwnnn" u"g" u"wnnnwnnwn" u"g" u"nnnnwwnnw" u"g" u"wnnnwwnnn" u"g" u"wnwwnnnnn"
            u"g" u"nnwwnnwnn" u"g" u"wwwnnnnnn" u"g" u"nwnnwnwnn"_s);
  EXPECT_EQ(Pattern(EncodeCode39(u"-. $/+%"_s, false)),
            u"nwnnwnwnn" u"g" u"nwnnnnwnw" u"g" u"wwnnnnwnn" u"g" u"nwwnnnwnn" u"g" u"nwnwnwnnn" u"g" u"nwnwnnnwn"
            u"g" u"nwnnnwnwn" u"g" u"nnnwnwnwn" u"g" u"nwnnwnwnn"_s);
  EXPECT_EQ(EncodeCode39(u"CODE39"_s, true)->checkText, u"W");
  EXPECT_FALSE(EncodeCode39(u"abc"_s, false).has_value());
  EXPECT_FALSE(EncodeCode39(u"A*B"_s, false).has_value());
}

TEST(BarPatterns, Code93) {
  // TEST93 with its check characters C = "+" and K = "6", the standard's own example.
  EXPECT_EQ(Pattern(EncodeCode93(u"TEST93"_s)),
            u"111141" u"211221" u"221211" u"211122" u"211221" u"141111" u"111411" u"113121" u"121311" u"111141"
            u"1"_s);
  // Full ASCII: "a" is (+)A, a carriage return ($)M, "@" (%)V; values 46 10 43 22 44 31.
  // C: 31 + 2x44 + 3x22 + 4x43 + 5x10 + 6x46 = 683, mod 47 = 25 (P);
  // K: 25 + 2x31 + 3x44 + 4x22 + 5x43 + 6x10 + 7x46 = 904, mod 47 = 11 (B).
  EXPECT_EQ(Pattern(EncodeCode93(u"a@<CR>@@"_s)),
            u"111141" u"122211" u"211113" u"121221" u"111222" u"312111" u"222111" u"131121" u"211212" u"111141"
            u"1"_s);
  // Code 93 has no barcode functions, and an "@" must start an escape: nothing is dropped.
  EXPECT_FALSE(EncodeCode93(u"AB@<FNC1>CD"_s).has_value());
  EXPECT_FALSE(EncodeCode93(u"@<FNC1>AB"_s).has_value());
  EXPECT_FALSE(EncodeCode93(u"AB@<SHIFT>c"_s).has_value());
  EXPECT_FALSE(EncodeCode93(u"MAIL@CO.JP"_s).has_value());
}

TEST(BarPatterns, Codabar) {
  // A40156B, then with the modulus 16 check: 16+4+0+1+5+6+17 = 49, 16 - 1 = 15 is "+".
  const QString a40156 = u"nnwwnwn" u"g" u"nnwnnwn" u"g" u"nnnnnww" u"g" u"nnnnwwn" u"g" u"wnnnnwn" u"g"
                         u"nwnnnnw"_s;
  EXPECT_EQ(Pattern(EncodeCodabar(u'A', u'B', u"40156"_s, false)), a40156 + u"g" u"nwnwnnw"_s);
  EXPECT_EQ(Pattern(EncodeCodabar(u'A', u'B', u"40156"_s, true)), a40156 + u"g" u"nnwnwnw" u"g" u"nwnwnnw"_s);
  // T, N, *, E are the other names of A, B, C, D.
  EXPECT_EQ(Pattern(EncodeCodabar(u'T', u'N', u"40156"_s, false)), a40156 + u"g" u"nwnwnnw"_s);
  EXPECT_FALSE(EncodeCodabar(u'A', u'X', u"40156"_s, false).has_value());
  EXPECT_FALSE(EncodeCodabar(u'A', u'B', u"4A"_s, false).has_value());
}

TEST(BarPatterns, InterleavedTwoOfFive) {
  // Pairs 12, 34, 56: first digit in the bars, second in the spaces.
  EXPECT_EQ(Pattern(EncodeItf(u"123456"_s, false)),
            u"nnnn" u"wnnwnnnnww" u"wnwnnwnnnw" u"wnnwwwnnnn" u"wnn"_s);
  // 12345 and its check digit 7 (5x3 + 4 + 3x3 + 2 + 1x3 = 33).
  EXPECT_EQ(Pattern(EncodeItf(u"12345"_s, true)), u"nnnn" u"wnnwnnnnww" u"wnwnnwnnnw" u"wnnnwnnwnw" u"wnn"_s);
  EXPECT_FALSE(EncodeItf(u"12345"_s, false).has_value());  // odd count
  EXPECT_FALSE(EncodeItf(u"1234"_s, true).has_value());    // odd with its check digit
}

TEST(BarPatterns, IndustrialTwoOfFive) {
  // Start: wide, wide, narrow bar; 1 and 2 in bars only; stop: wide, narrow, wide.
  EXPECT_EQ(Pattern(EncodeIndustrial25(u"12"_s)), u"wnwnn" u"g" u"wnnnnnnnw" u"g" u"nnwnnnnnw" u"g" u"wnnnw"_s);
  EXPECT_FALSE(EncodeIndustrial25(u"1A"_s).has_value());
}

TEST(BarPatterns, Code128SymbolValues) {
  struct Case {
    Code128Set start;
    QString data;
    std::vector<int> values;  // start to check character
  };
  const Case cases[] = {
      // Sets switched by escapes: 104 + 33 + 2x34 + 3x99 + 4x12 + 5x34 + 6x100 + 7x67 + 8x68 = 2333, check 67.
      {Code128Set::B, u"AB@<C>1234@<B>cd"_s, {104, 33, 34, 99, 12, 34, 100, 67, 68, 67}},
      // 12345 as prepared: 105 + 12 + 2x34 + 3x100 + 4x21 = 569, check 54.
      {Code128Set::C, u"1234@<B>5"_s, {105, 12, 34, 100, 21, 54}},
      // A shifted lowercase letter between carriage returns: 103 + 77 + 2x98 + 3x65 + 4x77 = 879, check 55.
      {Code128Set::A, u"@<CR>@Ca@<CR>"_s, {103, 77, 98, 65, 77, 55}},
      // Raw control characters; a letter that set A lacks is shifted even without "@C":
      // 103 + 77 + 2x98 + 3x65 + 4x98 + 5x65 + 6x77 = 1750, check 102.
      {Code128Set::A, u"\ra@<SHIFT>a\r"_s, {103, 77, 98, 65, 98, 65, 77, 102}},
      // GS1-128 12345 FNC1 67: FNC1 in set C is 102; check 2682 mod 103 = 4.
      {Code128Set::C, u"@<FNC1>1234@<B>5@<C>@<FNC1>67"_s, {105, 102, 12, 34, 100, 21, 99, 102, 67, 4}},
      // "@G" is FNC1 as well.
      {Code128Set::C, u"@G1234@<B>5@<C>@G67"_s, {105, 102, 12, 34, 100, 21, 99, 102, 67, 4}},
      // FNC2 97, FNC3 96, FNC4 100 in set B (101 in A): 104 + 97 + 2x96 + 3x100 + 4x33 = 825, check 1.
      {Code128Set::B, u"@<FNC2>@<FNC3>@<FNC4>A"_s, {104, 97, 96, 100, 33, 1}},
      // A change of set before any data picks the start character: 105 + 12 + 2x34 = 185, check 82.
      {Code128Set::A, u"@<C>1234"_s, {105, 12, 34, 82}},
      // An unpaired digit in set C goes on in set B: 105 + 12 + 2x100 + 3x19 = 374, check 65.
      {Code128Set::C, u"123"_s, {105, 12, 100, 19, 65}},
      // A control character in set B is shifted: 104 + 33 + 2x98 + 3x73 = 552, check 37.
      {Code128Set::B, u"A@<HT>"_s, {104, 33, 98, 73, 37}},
      // "@@" is one "@" (value 32); markers with nothing to encode vanish: 104 + 32 = 136, check 33.
      {Code128Set::B, u"@@@<MOD10>@<STOP>"_s, {104, 32, 33}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Code128Values(c.start, c.data), c.values) << c.data.toStdString();
  }
  EXPECT_FALSE(Code128Values(Code128Set::B, u"@<FNC1>"_s).has_value());   // no data character
  EXPECT_FALSE(Code128Values(Code128Set::B, u"\u00e9"_s).has_value());    // above 127
  // Nothing that was written may be lost: an "@" that starts nothing, a shift with no character
  // of the other set after it.
  EXPECT_FALSE(Code128Values(Code128Set::B, u"A@B"_s).has_value());
  EXPECT_FALSE(Code128Values(Code128Set::B, u"AB@<SHIFT>"_s).has_value());
  EXPECT_FALSE(Code128Values(Code128Set::B, u"AB@<SHIFT>@<FNC1>"_s).has_value());
  EXPECT_FALSE(Code128Values(Code128Set::A, u"AB@<SHIFT>@<CR>"_s).has_value());
  EXPECT_FALSE(Code128Values(Code128Set::C, u"12@<SHIFT>a"_s).has_value());
}

TEST(BarPatterns, Code128) {
  // AB, set C 1234, set B cd: start B, A, B, CODE C, 12, 34, CODE B, c, d, check 67, stop.
  EXPECT_EQ(Pattern(EncodeCode128(Code128Set::B, u"AB@<C>1234@<B>cd"_s)),
            u"211214" u"111323" u"131123" u"113141" u"112232" u"131123" u"114131" u"141122" u"141221" u"141122"
            u"2331112"_s);
}

TEST(BarPatterns, Sscc18) {
  // Start C, FNC1, 00, then 34012345123456789 with its check digit 5 as pairs:
  // 105 + 102 + 2x0 + 3x34 + 4x1 + 5x23 + 6x45 + 7x12 + 8x34 + 9x56 + 10x78 + 11x95 = 3383, check 87.
  const QString expected = u"211232" u"411131" u"212222" u"131123" u"222122" u"312131" u"113123" u"112232"
                           u"131123" u"331121" u"241112" u"114113" u"421112" u"2331112"_s;
  const auto symbol = EncodeSscc18(u"34012345123456789"_s);
  EXPECT_EQ(Pattern(symbol), expected);
  EXPECT_EQ(symbol->dataText, u"(00)340123451234567895");
  EXPECT_EQ(Pattern(EncodeSscc18(u"340123451234567895"_s)), expected);
  EXPECT_FALSE(EncodeSscc18(u"340123451234567891"_s).has_value());  // wrong check digit
  EXPECT_FALSE(EncodeSscc18(u"3401234512345678"_s).has_value());    // 16 digits
}

}  // namespace
}  // namespace qlt
