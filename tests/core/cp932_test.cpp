#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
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

// The tables the build writes convert every character and every pair of bytes as the C
// library's iconv converts them when asked one at a time.
TEST(Cp932, EveryCharacterAndPairConvertsAsIconvConvertsIt) {
  const iconv_t toCp932 = iconv_open("CP932", "UTF-16LE");
  const iconv_t fromCp932 = iconv_open("UTF-16LE", "CP932");
  ASSERT_NE(toCp932, reinterpret_cast<iconv_t>(-1));
  ASSERT_NE(fromCp932, reinterpret_cast<iconv_t>(-1));
  const auto convert = [](iconv_t cd, QByteArray in, qsizetype outBytes) -> std::optional<QByteArray> {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    QByteArray out(8, '\0');
    char* inPtr = in.data();
    size_t inLeft = static_cast<size_t>(in.size());
    char* outPtr = out.data();
    size_t outLeft = static_cast<size_t>(out.size());
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) || inLeft != 0) return std::nullopt;
    out.truncate(out.size() - static_cast<qsizetype>(outLeft));
    if (outBytes > 0 && out.size() != outBytes) return std::nullopt;
    return out;
  };
  for (int c = 1; c < 0x10000; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) {
      EXPECT_FALSE(AnsiCode(static_cast<char16_t>(c)).has_value());
      continue;
    }
    const char utf16[2] = {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    const QByteArray unit(utf16, 2);
    const std::optional<QByteArray> bytes = convert(toCp932, unit, 0);
    const Cp932Bytes ours = EncodeCp932(QString(QChar(static_cast<char16_t>(c))));
    if (bytes && !bytes->isEmpty()) {
      ASSERT_EQ(ours.bytes, *bytes) << std::hex << c;
      ASSERT_TRUE(ours.complete());
    } else {
      ASSERT_FALSE(ours.complete()) << std::hex << c;
    }
  }
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    if (lead > 0x9F && lead < 0xE0) continue;  // single bytes
    for (int trail = 0x40; trail < 0x100; ++trail) {
      const char bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
      const QByteArray pair(bytes, 2);
      const std::optional<QByteArray> unit = convert(fromCp932, pair, 2);
      const char16_t expected = unit ? static_cast<char16_t>(static_cast<uint8_t>(unit->at(0)) |
                                                             static_cast<uint8_t>(unit->at(1)) << 8)
                                     : char16_t{0xFFFD};
      ASSERT_EQ(DecodeCp932(pair), QString(QChar(expected))) << std::hex << lead << " " << trail;
    }
  }
  for (int byte = 0; byte < 0x100; ++byte) {
    if ((byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC)) continue;
    const QByteArray single(1, static_cast<char>(byte));
    const std::optional<QByteArray> unit = convert(fromCp932, single, 2);
    const char16_t expected = unit ? static_cast<char16_t>(static_cast<uint8_t>(unit->at(0)) |
                                                           static_cast<uint8_t>(unit->at(1)) << 8)
                                   : char16_t{0xFFFD};
    ASSERT_EQ(DecodeCp932(single), QString(QChar(expected))) << std::hex << byte;
  }
  iconv_close(toCp932);
  iconv_close(fromCp932);
}

}  // namespace
}  // namespace qlt
