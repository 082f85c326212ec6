#include <gtest/gtest.h>

#include "symbology/check_characters.h"

namespace qlt {

using namespace Qt::StringLiterals;
namespace {

TEST(CheckCharacters, EveryMethodOnKnownData) {
  struct Case {
    QString data;
    int16_t method;
    QString appended;
  };
  const Case cases[] = {
      {u"123"_s, 0, {}},
      {u"123"_s, 1, u"6"_s},  // 3x3 + 2 + 1x3 = 14
      {u"123"_s, 2, u"0"_s},  // 6 + 2 + 2 = 10
      {u"79"_s, 2, u"5"_s},   // 18 + 7: a doubled digit adds whole
      {u"79"_s, 5, u"4"_s},   // Luhn: 1 + 8 + 7
      {u"123"_s, 6, u"6"_s},
      {u"123"_s, 7, u"6"_s},
      {u"123"_s, 8, u"6"_s},
      {u"123"_s, 9, u"6"_s},
      {u"123"_s, 10, u"1"_s},
      {u"123"_s, 11, u"2"_s},
      {u"123"_s, 12, u"3"_s},
      {u"123"_s, 13, u"4"_s},
      {u"1-2"_s, 1, u"1"_s},  // "-" counts 0 but keeps its weight position
      {u"ABC"_s, 4, u"X"_s},
      {u"abc"_s, 4, u"0"_s},  // lower case counts 0
      {u"A"_s, 4, u"A"_s},
      {u"Z3"_s, 4, u" "_s},   // 35 + 3 = 38 is a blank
      {u"97"_s, 3, u"0"_s},
      {u"1"_s, 3, u"+"_s},
      {u"D"_s, 3, u"/"_s},    // 19 leaves 3; 16 - 3 = 13 is "/"
      {u"123"_s, 14, {}},
      {u"123"_s, -1, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckCharacterText(c.data, c.method), c.appended)
        << c.data.toStdString() << " " << c.method;
  }
}

TEST(CheckCharacters, EmptyDataGivesZero) {
  for (int16_t method = 1; method <= 13; ++method) {
    EXPECT_EQ(CheckCharacterText(QString(), method), u"0") << method;
  }
}

TEST(CheckCharacters, LongDataDoesNotOverflowTheSum) {
  // 4000 nines weigh 72000 with weight 3, a multiple of 10; a 16-bit sum would wrap to 6464.
  const QString nines(4000, u'9');
  EXPECT_EQ(Mod10WeightCheck(nines, 1), 0);
  // 30000 nines: Luhn adds 9 + 9 per pair = 270000, modulus 7 sums 270000.
  const QString many(30000, u'9');
  EXPECT_EQ(LuhnCheck(many), 0);
  EXPECT_EQ(ModCheckDigit(many, 0, 0), 270000 % 7);
}

TEST(CheckBarChars, RejectsCharactersOutsideTheMethodsSet) {
  struct Case {
    QString data;
    int16_t method;
    int16_t result;
  };
  const Case cases[] = {
      {u"12A"_s, 1, -1}, {u"0123456789"_s, 1, 0}, {u"1.5"_s, 13, -1},
      {u"-$:/.+09"_s, 3, 0}, {u"12A"_s, 3, -1},
      {u"AZ09-. $/+%"_s, 4, 0}, {u"ABc"_s, 4, -1},
      {u"abc漢"_s, 0, 0}, {u"abc"_s, 14, 0}, {QString(), 1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckBarChars(c.data, c.method), c.result) << c.data.toStdString() << " " << c.method;
  }
}

TEST(RemoveAiParen, DropsTheIdentifiersBrackets) {
  EXPECT_EQ(RemoveAiParen(u"(10)ABC"), u"10ABC");
  EXPECT_EQ(RemoveAiParen(u"(01)12(3)4"), u"0112(3)4");
  EXPECT_EQ(RemoveAiParen(u"10ABC"), u"10ABC");
  EXPECT_EQ(RemoveAiParen(u""), u"");
  EXPECT_EQ(RemoveAiParen(u")ABC"), u"ABC");  // no identifier between the brackets
  EXPECT_EQ(RemoveAiParen(u"()"), u"");
}

}  // namespace
}  // namespace qlt
