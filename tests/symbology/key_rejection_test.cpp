/*
 * Tests IsKeyRejected, which gives 0 to let a typed key through and 1 to refuse it, from a part
 * kind, a mode or bar type, the key's code and a variant. It also tests the character-class
 * helpers it rests on. Keys go in as AnsiCode values, so a double-byte character arrives as one
 * int16_t. The table tests feed KeyCase rows through ExpectKeys, which prints the failing row with
 * the key in hex.
 */
#include <gtest/gtest.h>

#include "core/bar_types.h"
#include "core/cp932.h"
#include "symbology/char_classes.h"
#include "symbology/key_rejection.h"

namespace qlt {
namespace {

// Uses AnsiCode's result without a check, so every character a test passes must have a code.
int16_t Code(char16_t c) { return *AnsiCode(c); }

// Part kinds as the first argument of IsKeyRejected. Other kinds, such as 3 and 10, take no data
// at all, and only backspace passes for them.
constexpr int16_t kText = 1;
constexpr int16_t kBarcode = 2;
constexpr int16_t kBar2D = 4;

TEST(IsKeyRejected, BackspacePassesForEveryKind) {
  // Kinds and modes include values outside any list, such as -1 and 99, so backspace passes
  // whatever the other arguments are.
  for (const int16_t kind : {0, 1, 2, 3, 4, 5, 6, 10, -1}) {
    for (const int16_t mode : {0, 2, 9, 99}) {
      for (const int16_t variant : {0, 2, 7}) {
        EXPECT_EQ(IsKeyRejected(kind, mode, kBackspaceKey, variant), 0) << kind << " " << mode;
      }
    }
  }
  EXPECT_EQ(IsKeyRejected(3, 0, Code(u'1'), 0), 1);  // kinds without data take nothing else
  EXPECT_EQ(IsKeyRejected(10, 0, Code(u'a'), 0), 1);
}

TEST(IsKeyRejected, TextPartsFollowTheFontName) {
  const int16_t kanji = Code(u'漢');
  // For text parts the mode is HasDoubleByte of the font name. A font whose name has double-byte
  // characters takes kanji; half-width kana pass either way.
  EXPECT_EQ(IsKeyRejected(kText, HasDoubleByte(u"ＭＳ ゴシック"), kanji, 0), 0);
  EXPECT_EQ(IsKeyRejected(kText, HasDoubleByte(u"Arial"), kanji, 0), 1);
  EXPECT_EQ(IsKeyRejected(kText, HasDoubleByte(u"Arial"), Code(u'ｱ'), 0), 0);
  EXPECT_EQ(IsKeyRejected(kText, 0, Code(u'~'), 0), 0);
}

// rejected is the expected result: 0 for passed, 1 for refused.
struct KeyCase {
  int16_t kind;
  int16_t mode;
  char16_t key;
  int16_t variant;
  int16_t rejected;
};

void ExpectKeys(const std::vector<KeyCase>& cases) {
  for (const KeyCase& c : cases) {
    EXPECT_EQ(IsKeyRejected(c.kind, c.mode, Code(c.key), c.variant), c.rejected)
        << "kind " << c.kind << " mode " << c.mode << " key U+" << std::hex << int(c.key)
        << std::dec << " variant " << c.variant;
  }
}

// Each symbology's folder holds the cases of its own types (its *_keys_test.cpp).
TEST(IsKeyRejected, BarcodeTypes) {
  // Postal customer code takes upper case and '-', plus control codes up to 0x12 but not 0x13.
  // Types outside the table, 28 and -1, refuse every key.
  ExpectKeys({
      // postal customer code
      {kBarcode, BarType::kPostalCustomer, u'-', 0, 0}, {kBarcode, BarType::kPostalCustomer, u'Q', 0, 0},
      {kBarcode, BarType::kPostalCustomer, u'q', 0, 1}, {kBarcode, BarType::kPostalCustomer, u'\x0B', 0, 0},
      {kBarcode, BarType::kPostalCustomer, u'\x12', 0, 0}, {kBarcode, BarType::kPostalCustomer, u'\x13', 0, 1},
      // types outside the table
      {kBarcode, 28, u'1', 0, 1}, {kBarcode, -1, u'1', 0, 1},
  });
}

TEST(IsKeyRejected, TwoDimensionalModes) {
  // Variant 1 lets mode 1 take '#' and '"' but refuses kanji in mode 2. Variant 2 refuses even a
  // digit.
  ExpectKeys({
      {kBar2D, 0, u'9', 0, 0}, {kBar2D, 0, u'A', 0, 1},
      {kBar2D, 1, u'Z', 0, 0}, {kBar2D, 1, u':', 0, 0}, {kBar2D, 1, u'a', 0, 1},
      {kBar2D, 1, u'#', 0, 1},
      {kBar2D, 2, u'漢', 0, 0}, {kBar2D, 2, u'1', 0, 1}, {kBar2D, 2, u'ｱ', 0, 1},
      {kBar2D, 3, u'漢', 0, 0}, {kBar2D, 3, u'~', 0, 0},
      {kBar2D, 0, u'9', 1, 0}, {kBar2D, 1, u'#', 1, 0}, {kBar2D, 1, u'"', 1, 0},
      {kBar2D, 1, u'a', 1, 1},
      {kBar2D, 2, u'漢', 1, 1}, {kBar2D, 2, u'1', 1, 1},
      {kBar2D, 3, u'a', 1, 0}, {kBar2D, 4, u'1', 0, 1}, {kBar2D, 0, u'1', 2, 1},
  });
}

// Each helper returns 1 for a character outside the class. IsLetterChar's second argument picks
// the letters: 0 both cases, 1 upper only, 2 lower only, 3 none. NotDigitChar's 1 also lets '.'
// through.
TEST(CharClasses, LetterDigitAndSetTests) {
  EXPECT_EQ(IsLetterChar('A', 0), 0);
  EXPECT_EQ(IsLetterChar('A', 1), 0);
  EXPECT_EQ(IsLetterChar('A', 2), 1);
  EXPECT_EQ(IsLetterChar('z', 2), 0);
  EXPECT_EQ(IsLetterChar('z', 1), 1);
  EXPECT_EQ(IsLetterChar('A', 3), 1);
  EXPECT_EQ(IsLetterChar('z', 3), 1);
  EXPECT_EQ(IsLetterChar('@', 0), 1);
  EXPECT_EQ(IsLetterChar(Code(u'Ａ'), 0), 1);  // full-width letters are not letters

  EXPECT_EQ(NotDigitChar('.', 0), 1);
  EXPECT_EQ(NotDigitChar('.', 1), 0);
  EXPECT_EQ(NotDigitChar('0', 0), 0);
  EXPECT_EQ(NotDigitChar('/', 1), 1);

  EXPECT_EQ(NotInCharSet('b', u"abc"), 0);
  EXPECT_EQ(NotInCharSet('B', u"abc"), 1);
  EXPECT_EQ(NotInCharSet(Code(u'漢'), u"a漢"), 0);

  // Codes 0 through 255 count as single-byte; 256 and above do not.
  EXPECT_EQ(IsSingleByteCode(0), 1);
  EXPECT_EQ(IsSingleByteCode(255), 1);
  EXPECT_EQ(IsSingleByteCode(256), 0);
  EXPECT_EQ(IsSingleByteCode(Code(u'あ')), 0);
}

TEST(CharClasses, DoubleByteAndKanaTexts) {
  EXPECT_EQ(HasDoubleByte(u""), 0);
  EXPECT_EQ(HasDoubleByte(u"Arial"), 0);
  EXPECT_EQ(HasDoubleByte(u"ｱｲｳ"), 0);
  EXPECT_EQ(HasDoubleByte(u"MS 明朝"), 1);
  EXPECT_EQ(HasKanaChar(u"漢字かな"), 0);
  EXPECT_EQ(HasKanaChar(u"ABｱ"), 1);
  EXPECT_EQ(HasKanaChar(u"｡｢･"), 0);  // half-width signs below "ｦ"
  EXPECT_EQ(HasKanaChar(u"ｦ"), 1);
}

}  // namespace
}  // namespace qlt
