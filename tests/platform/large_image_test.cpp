// Pictures and records of megabytes live in buffers of their own: they must be laid out as
// QImage lays out its own, draw like them, and outlive the picture they were made for only as
// long as a copy shares them.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <vector>

#include "platform/drawing_surface.h"
#include "platform/large_buffer.h"
#include "platform/large_image.h"

namespace qlt {
namespace {

TEST(LargeImage, LaidOutAsQImageLaysOutItsOwnInEveryFormat) {
  struct Case {
    QSize pixels;
    QImage::Format format;
  };
  const Case cases[] = {
      {{1200, 1000}, QImage::Format_RGB32},          // a canvas: a buffer of its own
      {{1001, 1500}, QImage::Format_ARGB32},         // an odd width
      {{10001, 1000}, QImage::Format_Grayscale8},    // another depth: QImage's own
      {{40, 30}, QImage::Format_RGB32},              // small: the heap's
      {{0, 30}, QImage::Format_RGB32},               // empty: null, as QImage's
      {{1 << 30, 4}, QImage::Format_RGB32},          // rows past QImage's limit: null
  };
  for (const Case& c : cases) {
    QImage own(c.pixels, c.format);
    QImage large = MakeLargeImage(c.pixels, c.format);
    ASSERT_EQ(large.isNull(), own.isNull()) << c.pixels.width();
    if (own.isNull()) continue;
    EXPECT_EQ(large.size(), own.size());
    EXPECT_EQ(large.format(), own.format());
    EXPECT_EQ(large.bytesPerLine(), own.bytesPerLine()) << c.pixels.width();
    for (QImage* picture : {&own, &large}) {
      picture->fill(0);
      picture->setPixel(c.pixels.width() - 1, c.pixels.height() - 1, 1);
    }
    EXPECT_EQ(large, own) << c.pixels.width();
  }
}

TEST(LargeImage, ACopySharesThePixelsUntilOneIsDrawnOn) {
  QImage copy;
  {
    QImage large = MakeLargeImage(QSize(1200, 1000), QImage::Format_RGB32);
    large.fill(Qt::white);
    copy = large;
    QPainter painter(&large);
    painter.fillRect(0, 0, 10, 10, Qt::black);
  }
  // The first picture is gone: the copy still reads its own white pixels.
  EXPECT_EQ(copy.pixel(5, 5), qRgb(255, 255, 255));
  EXPECT_EQ(copy.pixel(1199, 999), qRgb(255, 255, 255));
}

TEST(LargeImage, ASurfaceOfACanvasDrawsAsASmallOne) {
  DrawingSurface large(QSize(1200, 1000), 1, 1);
  DrawingSurface small(QSize(40, 30), 1, 1);
  for (DrawingSurface* surface : {&large, &small}) surface->box(5, 5, 10, 8, 0);
  EXPECT_EQ(large.image().copy(0, 0, 40, 30), small.image());
}

TEST(LargeBuffer, RecordsKeepTheirValuesWhileTheyGrowPastTheHeap) {
  std::vector<int, LargeBufferAllocator<int>> records;
  for (int n = 0; n < 1 << 20; ++n) records.push_back(n);  // 4 MiB, from 4 bytes up
  ASSERT_EQ(records.size(), std::size_t{1} << 20);
  for (int n = 0; n < 1 << 20; n += 4093) EXPECT_EQ(records[static_cast<std::size_t>(n)], n);
  EXPECT_EQ(records.back(), (1 << 20) - 1);
}

}  // namespace
}  // namespace qlt
