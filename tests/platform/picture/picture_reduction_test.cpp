// A picture decoded for a known number of pixels: one with more is decoded evenly smaller,
// keeping its shape and what it shows, at a resolution lowered in step; the largest picture the
// limits allow costs a few megabytes, and a metafile that claims a huge box costs what is drawn.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>

#include "platform/picture/picture_file.h"
#include "platform/picture/picture_scale.h"
#include "platform/picture/png_reduced.h"
#include "platform/picture/wmf_player.h"
#include "tests/platform/picture/large_png.h"
#include "tests/platform/picture/picture_fixtures.h"
#include "tests/support/file_bytes.h"
#include "tests/support/picture_ink.h"
#include "tests/support/resident_growth.h"

namespace qlt {
namespace {

using test::Dark;
using test::kSampleBlock;
using test::kSampleHeight;
using test::kSampleWidth;
using test::Light;


// What a reduced sample shows: its block (the top-left quarter of the top-left quarter) dark,
// the rest light.
void ExpectSampleShown(const QImage& picture) {
  ASSERT_FALSE(picture.isNull());
  const double across = double(picture.width()) / kSampleWidth;
  const double down = double(picture.height()) / kSampleHeight;
  EXPECT_TRUE(Dark(picture, int(kSampleBlock.center().x() * across), int(kSampleBlock.center().y() * down)));
  EXPECT_TRUE(Light(picture, picture.width() - 1, picture.height() - 1));
  EXPECT_TRUE(Light(picture, picture.width() / 2, picture.height() / 2));
}

class PictureReductionTest : public ::testing::Test {
 protected:
  QString write(const QString& name, const QByteArray& bytes) {
    const QString path = folder_.filePath(name);
    EXPECT_TRUE(test::WriteFile(path, bytes));
    return path;
  }

  QTemporaryDir folder_;
};

TEST(PictureScale, ReducedEvenlyUntilOneSideReachesWhatIsNeeded) {
  struct Case {
    QSize own;
    QSize needed;
    QSize reduced;
  };
  const Case cases[] = {
      {{8192, 8192}, {567, 284}, {567, 567}},  {{8192, 4096}, {100, 100}, {200, 100}},
      {{300, 200}, {600, 600}, {300, 200}},    {{300, 200}, {300, 100}, {300, 200}},
      {{1000, 10}, {10, 1}, {100, 1}},         {{500, 500}, {}, {500, 500}},
      {{6347, 7928}, {1, 1}, {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.own.width() << "x" << c.own.height() << " for " << c.needed.width() << "x"
                                    << c.needed.height());
    EXPECT_EQ(ReducedPictureSize(c.own, c.needed), c.reduced);
  }
}

// Every kind of PNG file our own reader reduces: grey, grey with alpha, 16-bit grey, palette,
// RGB and RGBA (the transparent area laid on white).
TEST_F(PictureReductionTest, EveryKindOfPngReducesToWhatItShows) {
  const struct {
    const char* name;
    QImage::Format format;
  } kinds[] = {{"grey", QImage::Format_Grayscale8}, {"grey16", QImage::Format_Grayscale16},
               {"palette", QImage::Format_Indexed8}, {"rgb", QImage::Format_RGB32},
               {"rgba", QImage::Format_ARGB32},     {"mono", QImage::Format_Mono}};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    QImage sample = test::SamplePicture(kind.format);
    if (kind.format == QImage::Format_ARGB32) {
      // The light part transparent: it must come out white.
      for (int y = 0; y < sample.height(); ++y) {
        for (int x = 0; x < sample.width(); ++x) {
          if (!kSampleBlock.contains(x, y)) sample.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
      }
    }
    const QString path = write(QLatin1String(kind.name), test::Encoded(sample, "PNG"));
    const QImage reduced = DecodeReducedPng(test::FileBytes(path), {kSampleWidth / 4, kSampleHeight / 4});
    ASSERT_EQ(reduced.size(), QSize(kSampleWidth / 4, kSampleHeight / 4));
    ExpectSampleShown(reduced);
    // The block is a whole number of reduced pixels: black and white, nothing between.
    EXPECT_EQ(qGray(reduced.pixel(0, 0)), 0);
    EXPECT_EQ(qGray(reduced.pixel(10, 5)), 255);
    EXPECT_EQ(LoadPicture(path, 0, {kSampleWidth / 4, kSampleHeight / 8}).size(), reduced.size());
  }
}

TEST_F(PictureReductionTest, InterlacedPngReducesFromItsLastPassOrGoesWhole) {
  const QByteArray png = test::LargeGreyPng(kSampleWidth, kSampleHeight, kSampleBlock, true);
  const QString path = write(QStringLiteral("interlaced"), png);
  // Half the rows or fewer: from the last pass alone.
  const QImage half = DecodeReducedPng(png, {kSampleWidth / 2, kSampleHeight / 2});
  ASSERT_EQ(half.size(), QSize(kSampleWidth / 2, kSampleHeight / 2));
  ExpectSampleShown(half);
  // More rows than the last pass holds: our reader declines, GraphicsMagick reads it whole.
  EXPECT_TRUE(DecodeReducedPng(png, {kSampleWidth - 1, kSampleHeight - 1}).isNull());
  const QImage most = LoadPicture(path, 0, {kSampleWidth - 8, kSampleHeight - 4});
  EXPECT_EQ(most.size(), QSize(kSampleWidth - 8, kSampleHeight - 4));
  ExpectSampleShown(most);
}

TEST_F(PictureReductionTest, DamagedPngIsRefusedByOurReader) {
  const QByteArray png = test::LargeGreyPng(kSampleWidth, kSampleHeight, kSampleBlock);
  for (const qsizetype length : {qsizetype{0}, qsizetype{8}, qsizetype{40}, png.size() / 2, png.size() - 13}) {
    SCOPED_TRACE(length);
    EXPECT_TRUE(DecodeReducedPng(png.first(length), {8, 4}).isNull());
  }
  EXPECT_TRUE(DecodeReducedPng(png, {kSampleWidth + 1, kSampleHeight}).isNull());
  EXPECT_TRUE(DecodeReducedPng(png, {}).isNull());
}

// The largest PNG the limits allow, in an 80-kilobyte file, for a part of 24 x 12 mm at 600 dpi.
TEST_F(PictureReductionTest, LargestPngDecodesToWhatIsNeededInLittleMemory) {
  const QString path = write(QStringLiteral("large.png"), test::LargeGreyPng(8192, 8192, {0, 0, 4096, 4096}));
  const test::ResidentGrowth memory;
  const QImage picture = LoadPicture(path, 0, {567, 284});
  ASSERT_EQ(picture.size(), QSize(567, 567));
  EXPECT_TRUE(Dark(picture, 100, 100));
  EXPECT_TRUE(Light(picture, 400, 100));
  EXPECT_TRUE(Light(picture, 100, 400));
  // The whole picture would be a quarter gigabyte as RGB32, half a gigabyte in GraphicsMagick.
  EXPECT_LT(memory.growth(), int64_t{64} << 20);
}

// A damaged PNG of the largest size, which our reader cannot reduce, is missing: never decoded
// whole by GraphicsMagick, which would take half a gigabyte to find the damage again.
TEST_F(PictureReductionTest, DamagedLargestPngIsMissingWithoutBeingDecodedWhole) {
  const QByteArray whole = test::LargeGreyPng(8192, 8192, {0, 0, 4096, 4096});
  const QByteArray damaged = whole.first(whole.size() * 3 / 4);  // cut short in its pixel data
  const QString path = write(QStringLiteral("damaged.png"), damaged);
  ASSERT_TRUE(DecodeReducedPng(damaged, {567, 284}).isNull());
  const test::ResidentGrowth memory;
  EXPECT_TRUE(LoadPicture(path, 0, {567, 284}).isNull());
  EXPECT_LT(memory.growth(), int64_t{64} << 20);
}

// The other formats: JPEG decoded small by its coder, BMP (an 8192 x 4096 RLE bitmap of a few
// kilobytes) and GIF scaled as soon as they are decoded.
TEST_F(PictureReductionTest, OtherFormatsComeAtTheSizeNeeded) {
  const QImage sample = test::SamplePicture().scaled(kSampleWidth * 16, kSampleHeight * 16);
  const struct {
    const char* name;
    QByteArray bytes;
    QSize needed;
    QSize reduced;
  } cases[] = {
      {"jpeg", test::Encoded(sample, "JPEG"), {64, 16}, {64, 32}},
      {"bmp", test::Rle8Bitmap(8192, 4096, {0, 0, 2048, 1024}), {128, 128}, {256, 128}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage picture = LoadPicture(write(QLatin1String(c.name), c.bytes), 0, c.needed);
    ASSERT_EQ(picture.size(), c.reduced);
    ExpectSampleShown(picture);
  }
  const QString gif = folder_.filePath(QStringLiteral("gif"));
  ASSERT_TRUE(test::WriteWithGraphicsMagick(sample, gif, "GIF"));
  const QImage picture = LoadPicture(gif, 0, {32, 32});
  ASSERT_EQ(picture.size(), QSize(64, 32));
  ExpectSampleShown(picture);
}

TEST_F(PictureReductionTest, ResolutionIsLoweredInStep) {
  QImage sample = test::SamplePicture();
  sample.setDotsPerMeterX(11811);  // 300 dpi
  sample.setDotsPerMeterY(11811);
  const QString path = write(QStringLiteral("dpi.png"), test::Encoded(sample, "PNG"));
  const QImage half = LoadPicture(path, 0, {kSampleWidth / 2, kSampleHeight / 2});
  ASSERT_EQ(half.size(), QSize(kSampleWidth / 2, kSampleHeight / 2));
  EXPECT_NEAR(half.dotsPerMeterX() * 0.0254, 150, 0.5);
  EXPECT_NEAR(half.dotsPerMeterY() * 0.0254, 150, 0.5);
  EXPECT_EQ(LoadPicture(path, 0, {1000, 1000}).size(), sample.size());
}

// A 46-byte metafile with nothing in it but a box of 6347 x 7928 pixels, and one with a few
// rectangles: drawn for a part that needs 300 x 300 pixels, each costs that much.
TEST_F(PictureReductionTest, MetafileClaimingAHugeBoxIsDrawnAtTheSizeNeeded) {
  const QSize needed(300, 300);
  const QSize reduced = ReducedPictureSize({test::kHugeBoxWidth, test::kHugeBoxHeight}, needed);
  for (const bool rectangles : {false, true}) {
    SCOPED_TRACE(rectangles ? "rectangles" : "empty");
    const QByteArray bytes = rectangles ? test::HugeBoxRectangles().bytes() : test::HugeEmptyMetafile().bytes();
    const test::ResidentGrowth memory;
    const std::optional<QImage> played = PlayWmf(bytes, 96, needed);
    ASSERT_TRUE(played && !played->isNull());
    EXPECT_LE(std::abs(played->width() - reduced.width()), 1);
    EXPECT_LE(std::abs(played->height() - reduced.height()), 1);
    EXPECT_LT(memory.growth(), int64_t{16} << 20);
    // The resolution it was drawn at: 96 dpi times the reduction.
    EXPECT_NEAR(played->dotsPerMeterX() * 0.0254, 96.0 * reduced.width() / test::kHugeBoxWidth, 0.5);
    EXPECT_EQ(Dark(*played, played->width() / 4, played->height() / 4), rectangles);
    EXPECT_TRUE(Light(*played, played->width() * 3 / 4, played->height() / 4));

    const QImage loaded = LoadPicture(write(QStringLiteral("huge.wmf"), bytes), 96, needed);
    EXPECT_EQ(loaded.size(), played->size());
  }
}

}  // namespace
}  // namespace qlt
