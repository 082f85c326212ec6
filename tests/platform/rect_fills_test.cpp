#include <gtest/gtest.h>

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "platform/rect_fills.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/required_tools.h"
#include "tests/support/pdf_checks.h"

namespace qlt {
namespace {

// Bars and modules of a few dots, as a label printer gets them.
void AddBars(RectFills& fills) {
  int x = 10;
  for (const int width : {1, 2, 3, 1, 4, 2, 1, 1, 3}) {
    fills.add(QRect(x, 10, width, 60), Qt::black);
    x += width * 2 + 1;
  }
  for (int module = 0; module < 8; ++module) fills.add(QRect(80 + module * 3, 10 + module * 2, 2, 2), Qt::black);
}

// A printer's rasteriser inks every pixel a rectangle touches; the rectangles on a PDF page must
// still give each bar and module exactly its dots, as on the raster page, at each resolution.
TEST(RectFillsTest, OnAPdfPageEachRectangleKeepsItsDotsInARasteriserWithoutSmoothing) {
  QUILLET_REQUIRE_TOOL(test::MissingPrograms({QStringLiteral("pdftoppm")}));
  const QSize dots(120, 80);
  QImage raster(dots, QImage::Format_RGB32);
  raster.fill(Qt::white);
  {
    QPainter painter(&raster);
    RectFills fills;
    AddBars(fills);
    fills.fill(painter);
  }
  QTemporaryDir folder;
  for (const int dpi : {203, 300, 600}) {
    SCOPED_TRACE(dpi);
    const QString pdf = folder.filePath(QStringLiteral("bars-%1.pdf").arg(dpi));
    {
      QPdfWriter writer(pdf);
      writer.setResolution(dpi);
      writer.setPageSize(QPageSize(QSizeF(dots.width() * 25.4 / dpi, dots.height() * 25.4 / dpi), QPageSize::Millimeter));
      writer.setPageMargins(QMarginsF(0, 0, 0, 0));
      QPainter painter(&writer);
      RectFills fills;
      AddBars(fills);
      fills.fill(painter);
    }
    test::ExpectPdfReadsCleanly(pdf);
    const QImage printed = test::PdfPage(pdf, 1, dpi, test::Smoothing::kOff);
    ASSERT_GE(printed.width(), 110);
    ASSERT_GE(printed.height(), 75);
    int differing = 0;
    for (int y = 0; y < 75; ++y) {
      for (int x = 0; x < 110; ++x) differing += (qGray(printed.pixel(x, y)) < 128) != (qGray(raster.pixel(x, y)) < 128);
    }
    EXPECT_EQ(differing, 0);
  }
}

}  // namespace
}  // namespace qlt
