#include <gtest/gtest.h>

#include "core/cp932.h"

namespace qlt {
namespace {

TEST(Cp932, RoundTripsTextThroughBytes) {
  struct Case {
    QString text;
    QByteArray bytes;
  };
  const Case cases[] = {
      {QStringLiteral("ABC"), QByteArray("ABC")},
      {QStringLiteral("\\"), QByteArray("\x5C")},
      {QStringLiteral("~"), QByteArray("\x7E")},
      {QStringLiteral("ｱｲｳ"), QByteArray("\xB1\xB2\xB3")},
      {QStringLiteral("あ"), QByteArray("\x82\xA0")},
      {QStringLiteral("～"), QByteArray("\x81\x60")},
      {QStringLiteral("①"), QByteArray("\x87\x40")},
      {QString(), QByteArray()},
  };
  for (const Case& c : cases) {
    const Cp932Bytes encoded = EncodeCp932(c.text);
    EXPECT_TRUE(encoded.complete()) << c.text.toStdString();
    EXPECT_EQ(encoded.bytes, c.bytes) << c.text.toStdString();
    EXPECT_EQ(DecodeCp932(c.bytes), c.text) << c.text.toStdString();
    EXPECT_EQ(AnsiLength(c.text), c.bytes.size()) << c.text.toStdString();
  }
}

TEST(Cp932, ReportsCharactersItCannotHold) {
  const Cp932Bytes encoded = EncodeCp932(QStringLiteral("A€B"));
  EXPECT_FALSE(encoded.complete());
  EXPECT_EQ(encoded.firstUnmappable, 1);
  EXPECT_FALSE(IsCp932Text(QStringLiteral("😀")));
  EXPECT_TRUE(IsCp932Text(QStringLiteral("漢字ｶﾅ")));
  EXPECT_FALSE(AnsiCode(u'€').has_value());
}

TEST(Cp932, CodesAreSigned16BitValues) {
  EXPECT_EQ(AnsiCode(u'A'), int16_t{65});
  EXPECT_EQ(AnsiCode(u'ｱ'), int16_t{0xB1});
  EXPECT_EQ(AnsiCode(u'あ'), static_cast<int16_t>(0x82A0));
  EXPECT_LT(*AnsiCode(u'あ'), 0);
  EXPECT_EQ(CharFromAnsiCode(static_cast<int16_t>(0x82A0)), u'あ');
  EXPECT_EQ(CharFromAnsiCode(0xB1), u'ｱ');
  EXPECT_FALSE(CharFromAnsiCode(0x82).has_value());  // a lead byte alone
}

TEST(Cp932, CutsOnCharacterBoundaries) {
  EXPECT_EQ(LeftAnsiBytes(QStringLiteral("ｱｲｳABC"), 4), QStringLiteral("ｱｲｳA"));
  EXPECT_EQ(LeftAnsiBytes(QStringLiteral("Aあい"), 3), QStringLiteral("Aあ"));
  EXPECT_EQ(LeftAnsiBytes(QStringLiteral("Aあい"), 2), QStringLiteral("A"));  // split character dropped
  EXPECT_EQ(LeftAnsiBytes(QStringLiteral("AB"), 10), QStringLiteral("AB"));
  EXPECT_EQ(LeftAnsiBytes(QStringLiteral("AB"), 0), QString());
  EXPECT_EQ(DecodeCp932(QByteArray("A\x82")), QStringLiteral("A"));
}

}  // namespace
}  // namespace qlt
