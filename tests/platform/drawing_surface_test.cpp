#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/drawing_surface.h"
#include "tests/support/raster_ink.h"

namespace qlt {
namespace {

constexpr int32_t kBlack = 0;
constexpr int32_t kRed = 0x0000FF;
constexpr int32_t kGreen = 0x00FF00;

QRgb Pixel(const DrawingSurface& surface, int x, int y) { return surface.image().pixel(x, y) & 0xFFFFFFu; }

// A surface whose twip is one pixel, so positions read as pixels.
DrawingSurface PixelSurface(int width = 40, int height = 30) { return DrawingSurface(QSize(width, height), 1, 1); }

TEST(DrawingSurfaceTest, BoxFormOutlinesItsCornerPixelsAndFillsWhenSolid) {
  DrawingSurface surface = PixelSurface();
  surface.box(5, 5, 10, 8, kRed);
  EXPECT_EQ(test::InkBox(surface.image()), QRect(QPoint(5, 5), QPoint(10, 8)));
  EXPECT_EQ(Pixel(surface, 10, 8), 0xFF0000u);  // red of a 0x00BBGGRR colour
  EXPECT_EQ(Pixel(surface, 7, 6), 0xFFFFFFu);   // transparent: the inside stays

  surface.fillStyle = FillStyle::kSolid;
  surface.fillColor = kGreen;
  surface.scaleLeft = -10;  // the origin moves what the surface draws right
  surface.box(5, 5, 10, 8);
  EXPECT_EQ(Pixel(surface, 15, 5), 0u);  // the fore colour
  EXPECT_EQ(Pixel(surface, 17, 6), 0x00FF00u);
}

TEST(DrawingSurfaceTest, WidePensAreCentredOnTheEdges) {
  DrawingSurface surface = PixelSurface();
  surface.drawWidth = 3;
  surface.box(10, 10, 20, 20, kBlack);
  EXPECT_EQ(test::InkBox(surface.image()), QRect(QPoint(9, 9), QPoint(21, 21)));
  EXPECT_EQ(Pixel(surface, 11, 15), 0u);
  EXPECT_EQ(Pixel(surface, 12, 15), 0xFFFFFFu);

  surface.clear();
  surface.drawWidth = 0;  // below 1: one pixel
  surface.box(10, 10, 20, 20, kBlack);
  EXPECT_EQ(test::InkBox(surface.image()), QRect(QPoint(10, 10), QPoint(20, 20)));
}

// Outline and fill meet the page once per pixel: a black not-merge shape inverts every pixel
// under it exactly once, wide outline included.
TEST(DrawingSurfaceTest, NotMergePenInvertsEachPixelOnce) {
  for (const bool ellipse : {false, true}) {
    DrawingSurface surface = PixelSurface();
    surface.drawOnDevice([](const DeviceContext& dc) { dc.painter->fillRect(0, 0, 20, 30, Qt::black); });
    const QImage before = surface.image();
    surface.drawWidth = 3;
    surface.fillStyle = FillStyle::kSolid;
    surface.fillColor = kBlack;
    surface.drawMode = DrawMode::kNotMergePen;
    if (ellipse) {
      surface.circle(20, 15, 10, kBlack, 0.5);
    } else {
      surface.box(8, 8, 32, 22, kBlack);
    }
    int inverted = 0;
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 40; ++x) {
        const QRgb was = before.pixel(x, y) & 0xFFFFFFu;
        const QRgb now = Pixel(surface, x, y);
        ASSERT_TRUE(now == was || now == (~was & 0xFFFFFFu)) << x << "," << y;
        if (now != was) ++inverted;
      }
    }
    if (!ellipse) {
      EXPECT_EQ(inverted, 27 * 17);  // 7..33 x 7..23
    }
    EXPECT_GT(inverted, 0);
  }
}

TEST(DrawingSurfaceTest, CircleAspectChoosesTheLongerHalfAxis) {
  DrawingSurface surface = PixelSurface(60, 60);
  surface.circle(30, 30, 20, kBlack, 0.5);  // 20 across, 10 down
  QRect ink = test::InkBox(surface.image());
  EXPECT_NEAR(ink.left(), 10, 1);
  EXPECT_NEAR(ink.right(), 50, 1);
  EXPECT_NEAR(ink.top(), 20, 1);
  EXPECT_NEAR(ink.bottom(), 40, 1);

  surface.clear();
  surface.circle(30, 30, 20, kBlack, 2);  // 20 down, 10 across
  ink = test::InkBox(surface.image());
  EXPECT_NEAR(ink.left(), 20, 1);
  EXPECT_NEAR(ink.right(), 40, 1);
  EXPECT_NEAR(ink.top(), 10, 1);
  EXPECT_NEAR(ink.bottom(), 50, 1);
}

TEST(DrawingSurfaceTest, PicturesAreStretchedAndCombined) {
  QImage picture(2, 1, QImage::Format_RGB32);
  picture.setPixel(0, 0, qRgb(0, 0, 0));
  picture.setPixel(1, 0, qRgb(255, 255, 255));
  for (const PictureRop rop : {PictureRop::kAnd, PictureRop::kCopy}) {
    DrawingSurface surface = PixelSurface();
    surface.drawOnDevice([](const DeviceContext& dc) { dc.painter->fillRect(0, 0, 40, 30, QColor(128, 128, 128)); });
    surface.scaleLeft = -100;  // pictures go to pixels, whatever the origin
    surface.paintPicture(picture, QRect(4, 2, 4, 2), rop);
    EXPECT_EQ(Pixel(surface, 5, 3), 0u);
    EXPECT_EQ(Pixel(surface, 6, 3), rop == PictureRop::kAnd ? 0x808080u : 0xFFFFFFu);
    EXPECT_EQ(Pixel(surface, 8, 3), 0x808080u);
  }
  // A source beyond the picture is white.
  DrawingSurface surface = PixelSurface();
  surface.paintPicture(picture, QRect(0, 0, 4, 1), PictureRop::kCopy, QRect(0, 0, 4, 1));
  EXPECT_EQ(test::InkBox(surface.image()), QRect(0, 0, 1, 1));
}

TEST(DrawingSurfaceTest, DeviceContextAndDotsIgnoreNothingButTheOrigin) {
  DrawingSurface surface(QSize(100, 100), 4.8f, 4.8f);
  surface.scaleLeft = -48;
  surface.scaleTop = 24;
  EXPECT_EQ(surface.dotX(0), 10);
  EXPECT_EQ(surface.dotY(24), 0);
  EXPECT_EQ(surface.dotX(2.4), 10);  // 10.5 goes to the even neighbour
  EXPECT_FLOAT_EQ(surface.pixelsX(48), 10);
  surface.drawOnDevice([](const DeviceContext& dc) {
    EXPECT_FLOAT_EQ(dc.twipsPerPixelX, 4.8f);
    dc.painter->fillRect(3, 4, 1, 1, Qt::black);
  });
  EXPECT_EQ(test::InkBox(surface.image()), QRect(3, 4, 1, 1));
}

}  // namespace
}  // namespace qlt
