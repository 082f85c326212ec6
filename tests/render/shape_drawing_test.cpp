#include <gtest/gtest.h>

#include <QImage>

#include "core/document.h"
#include "core/globals.h"
#include "render/shape_drawing.h"
#include "tests/support/document_parts.h"
#include "tests/support/raster_ink.h"

namespace qlt {
namespace {

constexpr int32_t kRed = 0x0000FF;
constexpr int32_t kBlue = 0xFF0000;

bool Ink(const DrawingSurface& surface, int x, int y) { return test::IsInk(surface.image(), x, y); }

class ShapeDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGlobals(); }
  void TearDown() override { ResetGlobals(); }

  // One twip a pixel, so twips read as pixels.
  DrawingSurface surface_{QSize(1010, 720), 1, 1};
  Document doc_;
};

TEST_F(ShapeDrawingTest, StraightLinesAreStrokesAsWideOneWayAsTheOther) {
  surface_.foreColor = kBlue;
  DrawLineParts(surface_, 100, 200, 600, 200, 1, kRed);
  EXPECT_EQ(test::InkBox(surface_.image()), QRect(QPoint(100, 200), QPoint(600, 200)));
  EXPECT_EQ(surface_.image().pixel(300, 200) & 0xFFFFFFu, 0xFF0000u);
  EXPECT_EQ(surface_.foreColor, 0);
  EXPECT_EQ(surface_.drawMode, DrawMode::kCopyPen);

  surface_.clear();
  DrawLineParts(surface_, 100, 200, 100, 700, 1, kRed);
  EXPECT_EQ(test::InkBox(surface_.image()), QRect(QPoint(100, 200), QPoint(100, 700)));

  // A stroke of n pixels is n pixels wide whichever way it runs, centred on its line.
  surface_.clear();
  DrawLineParts(surface_, 100, 200, 600, 200, 4, kRed);
  EXPECT_EQ(test::InkBox(surface_.image()), QRect(QPoint(98, 198), QPoint(601, 201)));
  surface_.clear();
  DrawLineParts(surface_, 100, 200, 100, 700, 4, kRed);
  EXPECT_EQ(test::InkBox(surface_.image()), QRect(QPoint(98, 198), QPoint(101, 701)));

  surface_.clear();
  DrawLineParts(surface_, 100, 200, 300, 300, 1, kRed);
  EXPECT_EQ(test::InkBox(surface_.image()), QRect(QPoint(100, 200), QPoint(300, 300)));
  EXPECT_FALSE(Ink(surface_, 104, 200));
}

TEST_F(ShapeDrawingTest, FrameLineDrawsFourSidesEachAStrokeOnItsEdge) {
  PrintFrameLine(surface_, 0, 0, 1000, 500, kRed);
  EXPECT_EQ(test::InkBox(surface_.image()), QRect(QPoint(0, 0), QPoint(1000, 500)));
  for (const QPoint& p : {QPoint(1000, 0), QPoint(0, 250), QPoint(1000, 250), QPoint(500, 500), QPoint(1000, 500)}) {
    EXPECT_TRUE(Ink(surface_, p.x(), p.y())) << p.x() << "," << p.y();
  }
  EXPECT_FALSE(Ink(surface_, 1, 250));  // the caller's fill style is transparent
  EXPECT_FALSE(Ink(surface_, 999, 250));
  EXPECT_FALSE(Ink(surface_, 500, 250));
}

TEST_F(ShapeDrawingTest, RoundBoxRadiusByModeInTheForeColour) {
  struct Case {
    int16_t mode;
    double percent;
    int radius;
  };
  doc_.setZoomRate(200);
  PartsRec box = test::MakePart(PartKind::kBox, QStringLiteral("B"), 0, 100, 50, 800, 600);
  box.iRound = 1;
  box.dRound = 100;
  box.lLineColor = kBlue;
  test::AppendPart(doc_, box);
  for (const Case& c : {Case{kRoundBoxAtZoom, 100, 200}, Case{kRoundBoxAsStored, 100, 100},
                        Case{kRoundBoxAtPercent, 50, 50}}) {
    surface_.clear();
    surface_.foreColor = kRed;
    DrawRoundBox(surface_, doc_, 0, 10, 20, c.mode, c.percent);
    // The top edge runs from x1 + r; the arc falls away from it before.
    EXPECT_TRUE(Ink(surface_, 110 + c.radius + 2, 70)) << c.mode;
    EXPECT_FALSE(Ink(surface_, 110 + c.radius / 2, 70)) << c.mode;
    EXPECT_EQ(test::InkBox(surface_.image()), QRect(QPoint(110, 70), QPoint(910, 670))) << c.mode;
    EXPECT_EQ(surface_.image().pixel(500, 70) & 0xFFFFFFu, 0xFF0000u) << "fore colour, not the part's";
  }
  test::EditPart(doc_, 0, [&](PartsRec& p) { p.dRound = 0; });
  surface_.clear();
  DrawRoundBox(surface_, doc_, 0, 0, 0, kRoundBoxAsStored);
  EXPECT_TRUE(Ink(surface_, 100, 50));  // a plain rectangle
}

}  // namespace
}  // namespace qlt
