#include <gtest/gtest.h>

#include <thread>
#include <vector>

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

// Each character is looked up the first time it is met: threads meeting the same characters at
// once all get their codes, and the codes stay.
TEST(Cp932, CharactersFirstMetOnManyThreadsAtOnceGetTheirCodes) {
  QString text;
  for (char16_t c = 0x4E00; c < 0x5E00; ++c) text.append(QChar(c));  // CJK ideographs, some unmapped
  text.append(QStringLiteral("あ①ｱA"));
  std::vector<Cp932Bytes> results(4);
  std::vector<std::thread> threads;
  for (Cp932Bytes& result : results) threads.emplace_back([&text, &result] { result = EncodeCp932(text); });
  for (std::thread& thread : threads) thread.join();
  const Cp932Bytes again = EncodeCp932(text);
  EXPECT_TRUE(again.bytes.endsWith("\x82\xA0\x87\x40\xB1" "A"));
  EXPECT_EQ(again.bytes.left(2), QByteArray("\x88\xEA"));  // U+4E00
  for (const Cp932Bytes& result : results) {
    EXPECT_EQ(result.bytes, again.bytes);
    EXPECT_EQ(result.firstUnmappable, again.firstUnmappable);
  }
  EXPECT_EQ(DecodeCp932(again.bytes).left(1), QStringLiteral("\u4E00"));
}

}  // namespace
}  // namespace qlt
