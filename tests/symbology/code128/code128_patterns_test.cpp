// Module patterns of reference symbols (tests/symbology/linear/bar_patterns.h).

#include <gtest/gtest.h>

#include "symbology/code128/code128_encoder.h"
#include "tests/symbology/linear/bar_patterns.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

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
