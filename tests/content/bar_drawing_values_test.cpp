// The values handed to the bar entry points: widths rounded halves to even on whole dots, the
// human-readable font in printer pixels with its defaults written into the part, the line's
// mode, and linked data without its delete characters.

#include <gtest/gtest.h>

#include "content/bar_drawing_values.h"

namespace qlt {
namespace {

const DeviceContext kPrinter300 = PrinterContext(nullptr, 300, 300);  // 4.8 twips a dot

TEST(BarDrawingValues, WidthsAndHeightOnWholeDots) {
  struct Case {
    double narrow;
    double ratio;
    double gap;
    int n;
    int w;
    int g;
  };
  const Case cases[] = {
      {5, 2.5, 0, 5, 12, 0},    // 12.5 goes to the even neighbour
      {5, 3, 1.5, 5, 15, 2},
      {2.5, 2.5, 0.5, 2, 5, 0},  // the ratio applies to the rounded narrow width
      {3.5, 2.5, 2.5, 4, 10, 2},
  };
  for (const Case& c : cases) {
    PartsRec part;
    part.dNarrow = c.narrow;
    part.dRatio = c.ratio;
    part.dGap = c.gap;
    part.dBarHeight = 1440;
    const BarDrawingValues v = BarDrawingValuesOf(part, kPrinter300, {});
    EXPECT_EQ(v.n, c.n) << c.narrow;
    EXPECT_EQ(v.w, c.w) << c.narrow << " x " << c.ratio;
    EXPECT_EQ(v.g, c.g) << c.gap;
    EXPECT_EQ(v.h, 300);
  }
  // The bar height goes through the horizontal scale.
  PartsRec part;
  part.dBarHeight = 1440;
  EXPECT_EQ(BarDrawingValuesOf(part, PrinterContext(nullptr, 600, 300), {}).h, 600);
}

TEST(BarDrawingValues, FontDefaultsAreTakenAndWrittenOnlyWhenAsked) {
  PartsRec part;
  BarDrawingValues v = BarDrawingValuesOf(part, kPrinter300, {});
  EXPECT_EQ(v.font, u"Arial");
  EXPECT_EQ(v.fh, -38);  // 9 points: 37.5 dots, to the even neighbour
  EXPECT_EQ(v.fw, 0);    // no width set
  EXPECT_EQ(part.iHumanHeight, 0) << "the part is not changed";
  EXPECT_TRUE(part.sHumanFont.isEmpty());
  ApplyBarFontDefaults(part);
  EXPECT_EQ(part.iHumanHeight, 9);
  EXPECT_EQ(part.sHumanFont, u"Arial");

  part.iHumanHeight = 12;
  part.iHumanWidth = 12;
  part.sHumanFont = QStringLiteral("Courier New");
  v = BarDrawingValuesOf(part, kPrinter300, {});
  EXPECT_EQ(v.fh, -50);
  EXPECT_EQ(v.fw, -25);  // minus half the width
  EXPECT_EQ(part.sHumanFont, u"Courier New");
}

TEST(BarDrawingValues, LineModeChecksColourAndData) {
  struct Mode {
    int16_t read;
    int16_t position;
    int m;
  };
  for (const Mode mode : {Mode{0, 1, 0}, Mode{2, 1, 0}, Mode{1, 1, 3}, Mode{1, 0, 1}}) {
    PartsRec part;
    part.iHumanRead = mode.read;
    part.iHumanPosi = mode.position;
    EXPECT_EQ(BarDrawingValuesOf(part, kPrinter300, {}).m, mode.m) << mode.read << mode.position;
  }

  PartsRec part;
  part.iCheckOpt = 2;
  part.iHumanCheck = 1;
  part.lBarColor = 0x0000FF;
  part.bDelChar = 1;
  part.bDelCharKind = {1, 1, 0};
  part.iDataMode = DataMode::kLinked;
  BarDrawingValues v = BarDrawingValuesOf(part, kPrinter300, QStringLiteral("(01)12-3 4"));
  EXPECT_EQ(v.c, 1);
  EXPECT_EQ(v.k, 0);
  EXPECT_EQ(v.bar, QColor(255, 0, 0));
  EXPECT_EQ(v.white, QColor(255, 255, 255));
  EXPECT_EQ(v.data, u"01123 4");
  part.iDataMode = DataMode::kFixed;  // only linked data loses them
  part.iCheckOpt = 0;
  part.iHumanCheck = 0;
  v = BarDrawingValuesOf(part, kPrinter300, QStringLiteral("(01)12-3 4"));
  EXPECT_EQ(v.data, u"(01)12-3 4");
  EXPECT_EQ(v.c, 0);
  EXPECT_EQ(v.k, 1);
}

}  // namespace
}  // namespace qlt
