#include <gtest/gtest.h>

#include "core/units.h"
#include "core/vb_number.h"

namespace qlt {
namespace {

TEST(VbNumber, ValReadsTheLeadingNumber) {
  const struct {
    const char16_t* text;
    double value;
  } cases[] = {
      {u"12", 12},     {u"  12abc", 12}, {u"-3.5mm", -3.5}, {u"+.25", 0.25}, {u"1 2 3", 123},
      {u"1.2.3", 1.2}, {u"abc", 0},      {u"", 0},          {u"-", 0},       {u"1e3", 1},
      {u"&H10", 0},    {u"007", 7},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(Val(QStringView(c.text)), c.value) << QString::fromUtf16(c.text).toStdString();
  }
}

TEST(VbNumber, WholeNumbersRoundHalvesToEven) {
  EXPECT_EQ(ToInt32(2.5), 2);
  EXPECT_EQ(ToInt32(3.5), 4);
  EXPECT_EQ(ToInt32(-2.5), -2);
  EXPECT_EQ(ToInt32(2.51), 3);
  EXPECT_EQ(ToInt16(40000.0), 32767);
  EXPECT_EQ(ToInt16(-40000.0), -32768);
}

TEST(VbNumber, ZeroPatternsRoundHalvesAwayFromZero) {
  const struct {
    double value;
    int integerDigits;
    int decimals;
    const char* text;
  } cases[] = {
      {2.5, 1, 0, "3"},      {-2.5, 1, 0, "-3"},     {42, 5, 0, "00042"},   {12345, 2, 0, "12345"},
      {2.675, 1, 2, "2.68"}, {0.05, 1, 1, "0.1"},    {9.96, 1, 1, "10.0"},  {-0.04, 1, 1, "0.0"},
      {0.5, 0, 0, "1"},      {0.25, 0, 2, ".25"},    {1e-7, 1, 2, "0.00"},  {123.456, 3, 1, "123.5"},
      {283.5, 1, 0, "284"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatZeros(c.value, c.integerDigits, c.decimals).toStdString(), c.text) << c.value;
  }
}

TEST(Units, ConvertInSinglePrecision) {
  EXPECT_EQ(ToInt32(MmToTwips(50.0f)), 2835);
  EXPECT_EQ(ToInt32(InchToTwips(2.0f)), 2880);
  EXPECT_FLOAT_EQ(TwipsToMm(2835.0f), 2835.0f * 25.4f / 1440.0f);
  EXPECT_FLOAT_EQ(PointToTwips(9.0f), 180.0f);
  EXPECT_FLOAT_EQ(UnitToTwips(1.0f, 1), 1440.0f);
  EXPECT_FLOAT_EQ(TwipsToUnit(1440.0f, 0), 25.4f);
  EXPECT_EQ(GetScaleMode(0), 6);
  EXPECT_EQ(GetScaleMode(1), 5);
  EXPECT_EQ(GetScaleMode(7), 0);
}

}  // namespace
}  // namespace qlt
