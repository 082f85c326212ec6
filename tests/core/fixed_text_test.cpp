#include <gtest/gtest.h>

#include "core/fixed_text.h"
#include "core/key_filters.h"

namespace qlt {
namespace {

QString WithNuls(const QString& text, int size) { return text + QString(size - text.size(), QChar(0)); }

TEST(FixedText, TrimNullCutsAtNulAndDropsTrailingBlanks) {
  EXPECT_EQ(TrimNull(WithNuls(QStringLiteral("ABC"), 16)), QStringLiteral("ABC"));
  EXPECT_EQ(TrimNull(WithNuls(QStringLiteral("AB  "), 16)), QStringLiteral("AB"));
  EXPECT_EQ(TrimNull(QStringLiteral("  AB")), QStringLiteral("  AB"));
  EXPECT_EQ(TrimNull(WithNuls(QString(), 16)), QString());
  EXPECT_EQ(TrimNull(QString::fromUtf16(u"A\0B", 3)), QStringLiteral("A"));
  EXPECT_EQ(TrimNull(QStringLiteral("    ")), QString());
}

TEST(FixedText, LeftAnsiCountsBytes) {
  EXPECT_EQ(LeftAnsi(QStringLiteral("ｱｲｳABC"), 4), QStringLiteral("ｱｲｳA"));
  EXPECT_EQ(LeftAnsi(QStringLiteral("漢字A"), 2), QStringLiteral("漢"));
  EXPECT_EQ(LeftAnsi(QStringLiteral("漢字A"), 3), QStringLiteral("漢"));
}

TEST(FixedText, ZeroFormsAndSets) {
  EXPECT_EQ(ZeroFormat(5, 42), QStringLiteral("00042"));
  EXPECT_EQ(ZeroFormat(2, 12345), QStringLiteral("12345"));
  EXPECT_EQ(ZeroFormat(0, 2.5), QStringLiteral("2.5"));
  EXPECT_EQ(MakeZeroStr(3), QStringLiteral("000"));
  EXPECT_EQ(MakeZeroStr(-1), QString());
  EXPECT_EQ(HasAnyChar(u"-()", u"12-3"), -1);
  EXPECT_EQ(HasAnyChar(u"-()", u"123"), 0);
  EXPECT_EQ(HasAnyChar(u"-()", u""), 0);
}

TEST(FixedText, BytesToStrTakesOneCharacterPerByte) {
  const QByteArray bytes("AB\xB1" "CD", 5);
  EXPECT_EQ(BytesToStr(bytes, 3), QStringLiteral("ABｱC"));
  EXPECT_EQ(BytesToStr(bytes, -1), QString());
  EXPECT_EQ(BytesToStr(bytes, 99), QStringLiteral("ABｱCD"));
}

TEST(KeyFilters, PassOnlyTheirCharacters) {
  struct Case {
    int mode;  // 0-3 KeyNumeric, 10 KeyAlphaNumeric, 11 KeyAlpha
    const char* passes;
    const char* discards;
  };
  const Case cases[] = {
      {0, "09\b", ".-aA"},   {1, "09.\b", "-a"},   {2, "09-\b", ".a"}, {3, "0.-\b", "aZ"},
      {7, "5\b", ".-"},      {10, "09AZ\b", "az.-"}, {11, "AZ\b", "a0-"},
  };
  for (const Case& c : cases) {
    auto filter = [&](char key) {
      int16_t code = static_cast<unsigned char>(key);
      if (c.mode == 10) KeyAlphaNumeric(code);
      else if (c.mode == 11) KeyAlpha(code);
      else KeyNumeric(code, static_cast<int16_t>(c.mode));
      return code;
    };
    for (const char* p = c.passes; *p; ++p) EXPECT_EQ(filter(*p), *p) << c.mode << " " << *p;
    for (const char* p = c.discards; *p; ++p) EXPECT_EQ(filter(*p), 0) << c.mode << " " << *p;
  }
  int16_t doubleByte = static_cast<int16_t>(0x82A0);
  KeyNumeric(doubleByte, 3);
  EXPECT_EQ(doubleByte, 0);
}

}  // namespace
}  // namespace qlt
