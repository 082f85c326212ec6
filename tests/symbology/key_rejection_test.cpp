#include <gtest/gtest.h>

#include "core/bar_types.h"
#include "core/cp932.h"
#include "symbology/char_classes.h"
#include "symbology/key_rejection.h"

namespace qlt {
namespace {

int16_t Code(char16_t c) { return *AnsiCode(c); }

constexpr int16_t kText = 1;
constexpr int16_t kBarcode = 2;
constexpr int16_t kBar2D = 4;

TEST(IsKeyRejected, BackspacePassesForEveryKind) {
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
  EXPECT_EQ(IsKeyRejected(kText, HasDoubleByte(u"ＭＳ ゴシック"), kanji, 0), 0);
  EXPECT_EQ(IsKeyRejected(kText, HasDoubleByte(u"Arial"), kanji, 0), 1);
  EXPECT_EQ(IsKeyRejected(kText, HasDoubleByte(u"Arial"), Code(u'ｱ'), 0), 0);
  EXPECT_EQ(IsKeyRejected(kText, 0, Code(u'~'), 0), 0);
}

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

TEST(IsKeyRejected, BarcodeTypes) {
  ExpectKeys({
      // digit-only types
      {kBarcode, BarType::kJan13, u'5', 0, 0}, {kBarcode, BarType::kJan13, u'A', 0, 1},
      {kBarcode, BarType::kIndustrial2of5, u'.', 0, 1},
      // NW-7: start and stop characters are separate settings
      {kBarcode, BarType::kCodabar, u'$', 0, 0}, {kBarcode, BarType::kCodabar, u'+', 0, 0},
      {kBarcode, BarType::kCodabar, u'A', 0, 1}, {kBarcode, BarType::kCodabar, u'D', 0, 1},
      // Code 39
      {kBarcode, BarType::kCode39, u'Z', 0, 0}, {kBarcode, BarType::kCode39, u'%', 0, 0},
      {kBarcode, BarType::kCode39, u'a', 0, 1}, {kBarcode, BarType::kCode39, u'@', 0, 1},
      // Code 128 set A: codes 32 to 95, as the symbology's table gives them
      {kBarcode, BarType::kCode128, u'a', 0, 1}, {kBarcode, BarType::kCode128, u'`', 0, 1},
      {kBarcode, BarType::kCode128, u'|', 0, 1}, {kBarcode, BarType::kCode128, u'~', 0, 1},
      {kBarcode, BarType::kCode128, u'{', 0, 1}, {kBarcode, BarType::kCode128, u'}', 0, 1},
      {kBarcode, BarType::kCode128, u'\'', 0, 0}, {kBarcode, BarType::kCode128, u'"', 0, 0},
      {kBarcode, BarType::kCode128, u'\\', 0, 0}, {kBarcode, BarType::kCode128, u' ', 0, 0},
      {kBarcode, BarType::kCode128, u'_', 0, 0}, {kBarcode, BarType::kCode128, u'@', 0, 0},
      // set B and AUTO: codes 32 to 127
      {kBarcode, BarType::kCode128, u'a', 1, 0}, {kBarcode, BarType::kCode128, u'\'', 1, 0},
      {kBarcode, BarType::kCode128, u'`', 1, 0}, {kBarcode, BarType::kCode128, u'|', 1, 0},
      {kBarcode, BarType::kCode128, u'~', 1, 0}, {kBarcode, BarType::kCode128, u'{', 1, 0},
      {kBarcode, BarType::kEan128, u'a', 3, 0}, {kBarcode, BarType::kEan128, u'`', 3, 0},
      {kBarcode, BarType::kCode128, u'ｱ', 1, 1},
      // set C lets its escapes be typed (@<A>, @<B>, @<C>, @<FNC1>, @<MOD10>)
      {kBarcode, BarType::kCode128, u'7', 2, 0}, {kBarcode, BarType::kCode128, u'@', 2, 0},
      {kBarcode, BarType::kCode128, u'A', 2, 0}, {kBarcode, BarType::kCode128, u'B', 2, 0},
      {kBarcode, BarType::kCode128, u'C', 2, 0}, {kBarcode, BarType::kCode128, u'<', 2, 0},
      {kBarcode, BarType::kCode128, u'>', 2, 0}, {kBarcode, BarType::kCode128, u'M', 2, 0},
      {kBarcode, BarType::kCode128, u'O', 2, 0}, {kBarcode, BarType::kCode128, u'D', 2, 0},
      {kBarcode, BarType::kCode128, u'F', 2, 0}, {kBarcode, BarType::kCode128, u'N', 2, 0},
      {kBarcode, BarType::kCode128, u'E', 2, 1}, {kBarcode, BarType::kCode128, u'-', 2, 1},
      // an unknown code set takes nothing
      {kBarcode, BarType::kCode128, u'1', 4, 1},
      // CODE-93 and CODE-39 FULL ASCII: every character of set B
      {kBarcode, BarType::kCode93, u'a', 0, 0}, {kBarcode, BarType::kCode39FullAscii, u'\'', 5, 0},
      {kBarcode, BarType::kCode39FullAscii, u'~', 0, 0}, {kBarcode, BarType::kCode93, u'`', 0, 0},
      // postal customer code
      {kBarcode, BarType::kPostalCustomer, u'-', 0, 0}, {kBarcode, BarType::kPostalCustomer, u'Q', 0, 0},
      {kBarcode, BarType::kPostalCustomer, u'q', 0, 1}, {kBarcode, BarType::kPostalCustomer, u'\x0B', 0, 0},
      {kBarcode, BarType::kPostalCustomer, u'\x12', 0, 0}, {kBarcode, BarType::kPostalCustomer, u'\x13', 0, 1},
      // GS1 DataBar
      {kBarcode, BarType::kDataBarOmni, u'1', 0, 0}, {kBarcode, BarType::kDataBarOmni, u'A', 0, 1},
      {kBarcode, BarType::kDataBarOmni, u'|', 0, 1}, {kBarcode, BarType::kDataBarLimited, u'|', 1, 0},
      {kBarcode, BarType::kDataBarStacked, u'"', 1, 0}, {kBarcode, BarType::kDataBarStacked, u'#', 1, 1},
      {kBarcode, BarType::kDataBarExpanded, u'|', 0, 1}, {kBarcode, BarType::kDataBarExpanded, u'a', 0, 0},
      {kBarcode, BarType::kDataBarExpanded, u'@', 0, 0}, {kBarcode, BarType::kDataBarExpanded, u'|', 1, 0},
      // types outside the table
      {kBarcode, 28, u'1', 0, 1}, {kBarcode, -1, u'1', 0, 1},
  });
}

TEST(IsKeyRejected, TwoDimensionalModes) {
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
