#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cmath>
#include <string>

#include "platform/drawing_surface.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/raster_ink.h"
#include "tests/support/required_tools.h"
#include "tests/support/pdf_checks.h"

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

// A printer's resolution and a pen: a box's four strokes are each `pen` dots wide and lie within
// half a dot of their lines, wherever the box falls between dots.
TEST(DrawingSurfaceTest, EveryStrokeOfABoxIsItsPenWideAndWithinHalfADot) {
  struct Case {
    const char* name;
    int dpi;
    int pen;
  };
  for (const Case& c : {Case{"203 dpi, 1 dot", 203, 1}, Case{"203 dpi, 4 dots", 203, 4}, Case{"300 dpi, 3 dots", 300, 3},
                        Case{"300 dpi, 6 dots", 300, 6}, Case{"600 dpi, 12 dots", 600, 12}}) {
    const float twipsPerDot = 1440.0f / static_cast<float>(c.dpi);
    for (const double shift : {0.0, 0.25, 0.5, 0.75}) {
      SCOPED_TRACE(std::string(c.name) + ", shifted " + std::to_string(shift) + " dot");
      DrawingSurface surface(QSize(400, 400), twipsPerDot, twipsPerDot);
      surface.drawWidth = c.pen;
      // A box of 0.3 x 0.2 inch from 0.1 inch in, moved by a fraction of a dot.
      const double at = 144 + shift * twipsPerDot;
      surface.box(at, at, at + 432, at + 288, kBlack);
      const QImage& image = surface.image();
      const auto run = [&](QPoint from, QPoint step) {
        while (qGray(image.pixel(from)) >= 128) from += step;
        int length = 0;
        const QPoint first = from;
        while (image.rect().contains(from) && qGray(image.pixel(from)) < 128) {
          from += step;
          ++length;
        }
        return std::make_pair(step.x() != 0 ? first.x() : first.y(), length);
      };
      const double dots = 1 / static_cast<double>(twipsPerDot);
      const double left = at * dots - c.pen / 2.0;
      const double right = (at + 432) * dots - c.pen / 2.0;
      const double top = at * dots - c.pen / 2.0;
      const int middleY = static_cast<int>((at + 144) * dots);
      const int middleX = static_cast<int>((at + 216) * dots);
      const auto [leftAt, leftWidth] = run(QPoint(0, middleY), QPoint(1, 0));
      const auto [rightAt, rightWidth] = run(QPoint(static_cast<int>(right) - 2, middleY), QPoint(1, 0));
      const auto [topAt, topWidth] = run(QPoint(middleX, 0), QPoint(0, 1));
      EXPECT_EQ(leftWidth, c.pen);
      EXPECT_EQ(rightWidth, c.pen);
      EXPECT_EQ(topWidth, c.pen);
      EXPECT_LE(std::abs(leftAt - left), 0.501);
      EXPECT_LE(std::abs(rightAt - right), 0.501);
      EXPECT_LE(std::abs(topAt - top), 0.501);
    }
  }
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

// The picture of a picture of runs, as paintPicture takes it.
QImage RunsAsPicture(const RunPicture& runs) {
  QImage picture(runs.size, QImage::Format_RGB32);
  picture.fill(Qt::white);
  for (const RunPicture::Band& band : runs.bands) {
    for (const RunPicture::Run& run : band.runs) {
      for (int y = band.top; y < band.bottom; ++y) {
        for (int x = run.first; x < run.end; ++x) picture.setPixel(x, y, runs.colour);
      }
    }
  }
  return picture;
}

// A picture of runs lands on a raster and on a vector page exactly where the picture of its
// pixels does: one to one, stretched, shrunk (a run squeezed to nothing, two runs meeting) and
// partly off the surface.
TEST(DrawingSurfaceTest, PicturesOfRunsPaintThePixelsOfTheirPicture) {
  RunPicture runs;
  runs.size = QSize(12, 7);
  runs.colour = qRgb(200, 0, 0);
  runs.bands = {{0, 2, {{0, 3}, {4, 5}, {8, 12}}}, {2, 3, {{0, 3}, {4, 5}, {8, 12}}}, {4, 7, {{1, 11}}}};
  const QImage picture = RunsAsPicture(runs);
  for (const QRect& target : {QRect(3, 4, 12, 7), QRect(2, 1, 30, 20), QRect(5, 5, 7, 4), QRect(-4, -3, 24, 14),
                              QRect(30, 22, 24, 14)}) {
    SCOPED_TRACE(QStringLiteral("%1,%2 %3x%4").arg(target.x()).arg(target.y()).arg(target.width()).arg(target.height())
                     .toStdString());
    DrawingSurface expected = PixelSurface();
    DrawingSurface raster = PixelSurface();
    for (DrawingSurface* surface : {&expected, &raster}) {
      surface->drawOnDevice([](const DeviceContext& dc) { dc.painter->fillRect(0, 0, 40, 30, QColor(128, 255, 128)); });
    }
    expected.paintPicture(picture, target, PictureRop::kAnd);
    raster.paintRuns(runs, target);
    EXPECT_EQ(raster.image(), expected.image());

    DrawingSurface white = PixelSurface();
    white.paintPicture(picture, target, PictureRop::kAnd);
    QImage page(40, 30, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
      QPainter painter(&page);
      DrawingSurface vector(painter, QSize(40, 30), 1, 1);
      vector.paintRuns(runs, target);
    }
    EXPECT_EQ(page, white.image());
  }
}

TEST(DrawingSurfaceTest, DeviceContextAndDotsIgnoreNothingButTheOrigin) {
  DrawingSurface surface(QSize(100, 100), 4.8f, 4.8f);
  surface.scaleLeft = -48;
  surface.scaleTop = 24;
  EXPECT_EQ(surface.dotX(0), 10);
  EXPECT_EQ(surface.dotY(24), 0);
  EXPECT_EQ(surface.dotX(2.4), 11);  // 10.5 goes up, as every half does
  EXPECT_FLOAT_EQ(surface.pixelsX(48), 10);
  surface.drawOnDevice([](const DeviceContext& dc) {
    EXPECT_FLOAT_EQ(dc.twipsPerPixelX, 4.8f);
    dc.painter->fillRect(3, 4, 1, 1, Qt::black);
  });
  EXPECT_EQ(test::InkBox(surface.image()), QRect(3, 4, 1, 1));
}

// Everything a label draws, raster operations included, at positions that do not fall on
// whole pixels.
void DrawLabel(DrawingSurface& surface) {
  surface.scaleLeft = -9.6f;
  surface.drawOnDevice([](const DeviceContext& dc) {
    dc.painter->fillRect(QRectF(3.5, 40.25, 50, 6), QColor(200, 30, 30));
    QFont font;
    font.setPixelSize(14);
    dc.painter->setFont(font);
    dc.painter->drawText(QPointF(12.5, 30.7), QStringLiteral("Ag"));
  });
  QImage picture(3, 2, QImage::Format_RGB32);
  picture.fill(qRgb(0, 120, 255));
  picture.setPixel(1, 0, qRgb(255, 255, 255));
  surface.paintPicture(picture, QRect(20, 6, 31, 19), PictureRop::kAnd);
  surface.fillStyle = FillStyle::kSolid;
  surface.fillColor = kBlack;
  surface.drawMode = DrawMode::kNotMergePen;
  surface.drawWidth = 3;
  surface.box(10, 20, 170, 150, kBlack);
  surface.circle(150, 120, 90, kBlack, 0.7);
  surface.drawMode = DrawMode::kCopyPen;
  surface.line(0, 0, 300, 250, kRed);
}

// A raster's window onto a page gets exactly the pixels the page's own raster gets under it,
// and hands its drawing state back when it ends.
TEST(DrawingSurfaceTest, ARastersWindowGetsThePixelsOfThePageUnderIt) {
  DrawingSurface page(QSize(80, 60), 4.8f, 4.8f);
  DrawLabel(page);
  DrawingSurface host(QSize(80, 60), 4.8f, 4.8f);
  host.drawWidth = 5;
  const QRect window(13, 7, 41, 37);
  DrawingSurface& raster = host.beginRaster(window);
  EXPECT_EQ(raster.drawWidth, 5);
  DrawLabel(raster);
  ASSERT_EQ(raster.image().size(), window.size());
  EXPECT_EQ(raster.image().convertToFormat(QImage::Format_RGB32), page.image().copy(window));
  host.endRaster();
  EXPECT_EQ(host.drawWidth, 3);
  EXPECT_FLOAT_EQ(host.scaleLeft, -9.6f);
  // A window reaching past the page holds only the page's pixels.
  EXPECT_EQ(host.beginRaster(QRect(60, 50, 40, 40)).image().size(), QSize(20, 10));
  host.endRaster();
}

// On a vector page a raster goes on as rectangles of its pixels, or as an image when it holds
// too many (a photograph); either way its white hides nothing drawn on the page before it.
TEST(DrawingSurfaceTest, ARasterOnAVectorPageHidesNothingWithItsWhite) {
  QUILLET_REQUIRE_TOOL(test::MissingPrograms({QStringLiteral("pdftoppm")}));
  QTemporaryDir folder;
  const QString pdf = folder.filePath(QStringLiteral("rasters.pdf"));
  constexpr int kDpi = 300;
  {
    QPdfWriter writer(pdf);
    writer.setResolution(kDpi);
    writer.setPageSize(QPageSize(QSizeF(20, 20), QPageSize::Millimeter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    DrawingSurface page(painter, QSize(236, 236), 4.8f, 4.8f);
    // A neighbour's ink across both rasters' windows.
    page.drawOnDevice([](const DeviceContext& dc) { dc.painter->fillRect(QRect(0, 100, 236, 8), Qt::black); });
    DrawingSurface& few = page.beginRaster(QRect(0, 0, 120, 236));
    few.drawOnDevice([](const DeviceContext& dc) { dc.painter->fillRect(QRect(20, 20, 60, 40), Qt::red); });
    page.endRaster();
    DrawingSurface& photograph = page.beginRaster(QRect(120, 0, 116, 236));
    QImage noise(96, 96, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y) {
      for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, qRgb(x * 2, y * 2, (x * y) % 250));
    }
    photograph.paintPicture(noise, QRect(130, 120, 96, 96), PictureRop::kCopy);
    page.endRaster();
  }
  QFile written(pdf);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll().count("/ColorSpace /DeviceRGB"), 1);  // the photograph's image alone

  test::ExpectPdfReadsCleanly(pdf);
  const QImage drawn = test::PdfPage(pdf, 1, kDpi);
  ASSERT_FALSE(drawn.isNull());
  drawn.save(QStringLiteral("raster-on-vector-page.png"));
  const auto gray = [&drawn](int x, int y) { return qGray(drawn.pixel(x, y)); };
  EXPECT_LT(gray(60, 104), 64);   // under the few colours' white
  EXPECT_LT(gray(200, 104), 64);  // under the photograph's white
  EXPECT_EQ(drawn.pixel(50, 40) & 0xFFFFFFu, 0xFF0000u);
  EXPECT_EQ(drawn.pixel(20, 20) & 0xFFFFFFu, 0xFF0000u);  // the rectangle's corner, on the pixel
  EXPECT_GT(gray(19, 19), 192);
  EXPECT_GT(gray(60, 80), 192);
  EXPECT_GT(gray(200, 80), 192);
}

}  // namespace
}  // namespace qlt
