#include <gtest/gtest.h>

#include <QImage>

#include "core/document_slots.h"
#include "core/globals.h"
#include "platform/screen_metrics.h"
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
  ZoomRate[DocNo] = 200;
  PartsRec box = test::MakePart(PartKind::kBox, QStringLiteral("B"), 0, 100, 50, 800, 600);
  box.iRound = 1;
  box.dRound = 100;
  box.lLineColor = kBlue;
  test::AppendPart(box);
  for (const Case& c : {Case{kRoundBoxAtZoom, 100, 200}, Case{kRoundBoxAsStored, 100, 100},
                        Case{kRoundBoxAtPercent, 50, 50}}) {
    surface_.clear();
    surface_.foreColor = kRed;
    DrawRoundBox(surface_, 0, 10, 20, c.mode, c.percent);
    // The top edge runs from x1 + r; the arc falls away from it before.
    EXPECT_TRUE(Ink(surface_, 110 + c.radius + 2, 70)) << c.mode;
    EXPECT_FALSE(Ink(surface_, 110 + c.radius / 2, 70)) << c.mode;
    EXPECT_EQ(test::InkBox(surface_.image()), QRect(QPoint(110, 70), QPoint(910, 670))) << c.mode;
    EXPECT_EQ(surface_.image().pixel(500, 70) & 0xFFFFFFu, 0xFF0000u) << "fore colour, not the part's";
  }
  Parts(DocNo, 0).dRound = 0;
  surface_.clear();
  DrawRoundBox(surface_, 0, 0, 0, kRoundBoxAsStored);
  EXPECT_TRUE(Ink(surface_, 100, 50));  // a plain rectangle
}

TEST_F(ShapeDrawingTest, StretchDrawTakesTheBoxLessItsBorder) {
  const float perPixel = TwipsPerPixelX();
  const float perPixelY = TwipsPerPixelY();
  // 100 x 40 pixels: black, with a red band in the 4 columns and rows the copy leaves out.
  QImage source(100, 40, QImage::Format_RGB32);
  source.fill(Qt::black);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 100; ++x) {
      if (x >= 96 || y >= 36) source.setPixel(x, y, qRgb(255, 0, 0));
    }
  }
  DrawingSurface screen(QSize(300, 100), perPixel, perPixelY);
  // Onto 192 x 72 pixels: every source pixel doubled.
  StretchDraw(screen, 5 * perPixel, 6 * perPixelY, 192 * perPixel, 72 * perPixelY, source, 100 * perPixel,
              40 * perPixelY, PictureRop::kCopy);
  EXPECT_EQ(test::InkBox(screen.image()), QRect(5, 6, 192, 72));
  for (int y = 6; y < 78; ++y) {
    for (int x = 5; x < 197; ++x) ASSERT_EQ(screen.image().pixel(x, y) & 0xFFFFFFu, 0u) << x << "," << y;
  }
}

}  // namespace
}  // namespace qlt
