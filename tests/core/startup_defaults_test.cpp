#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QWidget>

#include "core/document.h"
#include "core/globals.h"
#include "core/startup_defaults.h"
#include "core/vb_number.h"
#include "core/widgets/font_lists.h"
#include "core/widgets/window_placement.h"
#include "platform/screen_metrics.h"

namespace qlt {
namespace {

class StartupDefaultsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGlobals(); }
  void TearDown() override { ResetGlobals(); }
};

int32_t Rgb(int32_t red, int32_t green, int32_t blue) { return red + 256 * green + 65536 * blue; }

TEST_F(StartupDefaultsTest, FontsUnitsAndPalette) {
  InitDefaults();
  EXPECT_EQ(DefaultFontName[0], QStringLiteral(u"ＭＳ ゴシック"));
  EXPECT_EQ(DefaultFontName[0].size(), 7);
  EXPECT_EQ(DefaultFontName[0][2], QChar(u' '));
  EXPECT_EQ(DefaultFontName[1], QStringLiteral("Times New Roman"));
  EXPECT_EQ(DefaultFontSize[0], 10);
  EXPECT_EQ(DefaultFontSize[1], 10);
  EXPECT_EQ(UnitNames[0], QStringLiteral(" mm "));
  EXPECT_EQ(UnitNames[1], QStringLiteral("inch"));

  // Choice k takes entry k - 1: choice 1 is black, choice 40 white.
  EXPECT_EQ(ColorPalette[0], 0);
  EXPECT_EQ(ColorPalette[39], Rgb(255, 255, 255));
  EXPECT_EQ(ColorPalette[1], Rgb(153, 51, 0));
  EXPECT_EQ(ColorPalette[13], Rgb(0, 0, 255));
  EXPECT_EQ(ColorPalette[23], Rgb(150, 150, 150));
  EXPECT_EQ(ColorPalette[38], Rgb(204, 153, 255));
}

TEST_F(StartupDefaultsTest, WindowPlacementFromTheScreen) {
  LangFlag = 1;
  UnitFlag = 1;
  InitScreenMetrics(11520, 15360);
  EXPECT_EQ(WindowMarginLeft, 384);
  EXPECT_EQ(WindowMarginTop, 288);
  EXPECT_EQ(WindowWidth, 14592);
  EXPECT_EQ(WindowHeight, 10368);
  // The control-code palette sits at twelve times the margins.
  EXPECT_EQ(12 * WindowMarginLeft, 4608);
  EXPECT_EQ(12 * WindowMarginTop, 3456);
  EXPECT_EQ(LangFlag, 0);
  EXPECT_EQ(UnitFlag, 0);
}

TEST_F(StartupDefaultsTest, WholeTwipsTakeHalvesToEven) {
  // 2.5 % of 100 is 2.5 and of 140 is 3.5; 90 % of 5 is 4.5.
  InitScreenMetrics(140, 100);
  EXPECT_EQ(WindowMarginLeft, 2);
  EXPECT_EQ(WindowMarginTop, 4);
  InitScreenMetrics(5, 10);
  EXPECT_EQ(WindowHeight, 4);
}

TEST_F(StartupDefaultsTest, PlacementIsAppliedInScreenPixels) {
  InitScreenMetrics(11520, 15360);
  QWidget window;
  PlaceMainWindow(&window);
  EXPECT_EQ(window.pos().x(), ToInt32(384 / static_cast<double>(TwipsPerPixelX())));
  EXPECT_EQ(window.pos().y(), ToInt32(288 / static_cast<double>(TwipsPerPixelY())));
  EXPECT_EQ(window.width(), ToInt32(14592 / static_cast<double>(TwipsPerPixelX())));
  EXPECT_EQ(window.height(), ToInt32(10368 / static_cast<double>(TwipsPerPixelY())));
  QWidget palette;
  PlaceCtrlPalette(&palette);
  EXPECT_EQ(palette.pos().x(), ToInt32(4608 / static_cast<double>(TwipsPerPixelX())));

  // The platform's screen gives the same placement as its size in twips.
  InitScreenMetrics();
  const ScreenTwips screen = ScreenSizeTwips();
  EXPECT_GT(screen.width, 0);
  EXPECT_EQ(WindowWidth, ToInt32(static_cast<double>(screen.width) * 0.95));
}

TEST_F(StartupDefaultsTest, FontStyleListFollowsTheLanguageSizeListDoesNot) {
  QComboBox japanese;
  FillFontStyleList(&japanese);
  ASSERT_EQ(japanese.count(), 4);
  EXPECT_EQ(japanese.itemText(0), QStringLiteral("標準"));
  EXPECT_EQ(japanese.itemText(3), QStringLiteral("太字 斜体"));

  LangFlag = 1;
  QListWidget english;
  english.addItem(QStringLiteral("kept"));
  FillFontStyleList(&english);
  ASSERT_EQ(english.count(), 5);
  EXPECT_EQ(english.item(1)->text(), QStringLiteral("Standard"));
  EXPECT_EQ(english.item(2)->text(), QStringLiteral("Bold"));
  EXPECT_EQ(english.item(3)->text(), QStringLiteral("Italic"));
  EXPECT_EQ(english.item(4)->text(), QStringLiteral("Bold Italic"));

  const QStringList sizes = {"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48", "72"};
  for (int16_t language : {int16_t{0}, int16_t{1}}) {
    LangFlag = language;
    QComboBox box;
    FillFontSizeList(&box);
    QStringList items;
    for (int i = 0; i < box.count(); ++i) items << box.itemText(i);
    EXPECT_EQ(items, sizes) << language;
  }
}

}  // namespace
}  // namespace qlt
