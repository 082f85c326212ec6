/*
 * Checks the page setup's conversions between twips and the chosen unit (0 for millimetres, 1 for
 * inches, at 1440 twips an inch), how typed text becomes a field value held to its range, the unit
 * captions, and the printer model's value boxes. Each test calls the functions directly with
 * literal inputs; only the caption test touches the shared globals, resetting them afterwards.
 */
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/settings_values.h"
#include "core/startup_defaults.h"
#include "print/page_setup_values.h"
#include "print/printer_model_settings.h"

namespace qlt {
namespace {

TEST(PageSetupValuesTest, LengthsBetweenTwipsAndBothUnits) {
  struct Case {
    int16_t unit;
    int32_t twips;
    const char* shown;
  };
  // 2835 twips is 2835 / 1440 × 25.4 = 50.006 mm, shown as 50.0, or 1.97 inches, shown as 2.0: one
  // decimal in either unit.
  for (const Case& c : {Case{0, 2835, "50.0"}, Case{1, 2835, "2.0"}, Case{0, 0, "0.0"}, Case{1, 1440, "1.0"},
                        Case{0, -283, "-5.0"}, Case{1, 28346, "19.7"}}) {
    EXPECT_EQ(LengthText(c.twips, c.unit), QString::fromLatin1(c.shown)) << c.twips << " unit " << c.unit;
  }
  struct Typed {
    int16_t unit;
    const char* text;
    int32_t twips;
  };
  // Text is read up to its first non-number: 12.5mm gives 12.5 / 25.4 × 1440 = 708.7, rounded to
  // 709, and text with no number gives 0.
  for (const Typed& t : {Typed{0, "50.0", 2835}, Typed{1, "2.0", 2880}, Typed{1, "1", 1440}, Typed{0, "", 0},
                         Typed{0, "abc", 0}, Typed{0, "12.5mm", 709}, Typed{0, "-5", -283},
                         // Beyond the 32-bit field: held to its range, never wrapped.
                         Typed{1, "-9999999", INT32_MIN}, Typed{1, "99999999", INT32_MAX}}) {
    EXPECT_EQ(LengthTwips(QString::fromLatin1(t.text), t.unit), t.twips) << t.text << " unit " << t.unit;
  }
  // A fractional twip count shows two decimals: 11905.5 twips is 210.00 mm or 8.27 inches.
  EXPECT_EQ(SizeCaptionText(11905.5, 0), QStringLiteral("210.00"));
  EXPECT_EQ(SizeCaptionText(11905.5, 1), QStringLiteral("8.27"));
}

TEST(PageSetupValuesTest, PitchCountsAndJobLimitFitTheirFields) {
  EXPECT_EQ(PitchTwips(QStringLiteral("500"), 0), 28346);
  EXPECT_EQ(PitchTwips(QStringLiteral("19.685"), 1), 28346);
  // 1000 mm is about 56693 twips, beyond 16 bits, so it is held at INT16_MAX.
  EXPECT_EQ(PitchTwips(QStringLiteral("1000"), 0), INT16_MAX);
  EXPECT_EQ(CountValue(QStringLiteral("200")), 200);
  // Counts drop the fraction rather than round it.
  EXPECT_EQ(CountValue(QStringLiteral("2.5")), 2);
  // A limit of 0 is shown as 1, and a typed limit above 255 is held to 255.
  EXPECT_EQ(JobLimitText(0), QStringLiteral("1"));
  EXPECT_EQ(JobLimitText(7), QStringLiteral("7"));
  EXPECT_EQ(JobLimitValue(QStringLiteral("99")), 99);
  EXPECT_EQ(JobLimitValue(QStringLiteral("300")), 255);
}

TEST(PageSetupValuesTest, LengthSettingsAreMillimetresInEitherUnit) {
  EXPECT_EQ(MillimetreSettingText(QStringLiteral("60.0"), 0), QStringLiteral("60.0"));
  // Inches become millimetres times 25.4, kept to all their digits rather than one decimal.
  EXPECT_EQ(MillimetreSettingText(QStringLiteral("2.0"), 1), QStringLiteral("50.8"));
  EXPECT_EQ(MillimetreSettingText(QStringLiteral("0.118"), 1), QStringLiteral("2.9972"));
  EXPECT_EQ(MillimetreSettingText(QStringLiteral("19.685"), 1), QStringLiteral("499.999"));
}

TEST(PageSetupValuesTest, UnitCaptions) {
  // The captions are read only after the defaults are set, and the reset afterwards leaves no
  // globals for later tests.
  ResetGlobals();
  InitDefaults();
  EXPECT_EQ(UnitCaption(0), QStringLiteral("( mm )"));
  EXPECT_EQ(UnitCaption(1), QStringLiteral("(inch)"));
  ResetGlobals();
}

TEST(PrinterModelSettingsTest, ValueBoxesShowTheShortestForm) {
  EXPECT_EQ(SpeedValueText(1), QStringLiteral("25"));
  EXPECT_EQ(SpeedValueText(6), QStringLiteral("150"));
  EXPECT_EQ(DensityValueText(100), QStringLiteral("100"));
  EXPECT_FALSE(DensityShownRed(100));
  EXPECT_TRUE(DensityShownRed(101));
  // Peel values are tenths, shown without a trailing .0.
  EXPECT_EQ(PeelValueText(-200), QStringLiteral("-20"));
  EXPECT_EQ(PeelValueText(5), QStringLiteral("0.5"));
  EXPECT_EQ(PeelValueText(3), QStringLiteral("0.3"));
  EXPECT_EQ(PeelValueText(-15), QStringLiteral("-1.5"));
  EXPECT_EQ(PeelValueText(0), QStringLiteral("0"));
}

}  // namespace
}  // namespace qlt
