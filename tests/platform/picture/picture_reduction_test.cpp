// A picture decoded for a known number of pixels: one with more is decoded evenly smaller,
// keeping its shape and what it shows, at a resolution lowered in step; the largest picture the
// limits allow costs a few megabytes, a damaged one is missing without being decoded whole, and
// a metafile that claims a huge box costs what is drawn.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>

#include "platform/picture/picture_file.h"
#include "platform/picture/picture_scale.h"
#include "platform/picture/png_reduced.h"
#include "platform/picture/wmf_player.h"
#include "tests/platform/picture/large_png.h"
#include "tests/platform/picture/picture_file_test.h"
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

using PictureReductionTest = test::PictureFileTest;
using test::ExpectSampleShown;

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

// An interlaced file reduced to no more rows than its last pass holds gives what that pass (the
// odd rows) gives in order; to more rows, every pass summed, what all the rows give in order:
// each reduced pixel the rounded mean of the source pixels that fall on it.
TEST_F(PictureReductionTest, InterlacedPngReducesAsTheSameRowsInOrderDo) {
  constexpr int kWidth = 203;
  constexpr int kHeight = 117;
  const auto grey = [](int x, int y) -> png_byte { return static_cast<png_byte>((x * 7 + y * 13 + x * y) % 256); };
  const QByteArray interlaced = test::GreyPng(kWidth, kHeight, grey, true);
  const QByteArray allRows = test::GreyPng(kWidth, kHeight, grey);
  const QByteArray oddRows = test::GreyPng(kWidth, kHeight / 2, [&](int x, int y) { return grey(x, 2 * y + 1); });
  const struct {
    QSize size;
    const QByteArray& sameAs;
  } cases[] = {
      {{kWidth / 2, kHeight / 2}, oddRows},          {{20, 11}, oddRows},
      {{kWidth, 1}, oddRows},                        {{kWidth / 2, kHeight / 2 + 1}, allRows},
      {{kWidth - 1, kHeight - 1}, allRows},          {{kWidth * 3 / 4, kHeight * 3 / 4}, allRows},
      {{kWidth, kHeight}, allRows},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height());
    const QImage expected = DecodeReducedPng(c.sameAs, c.size);
    ASSERT_EQ(expected.size(), c.size);
    EXPECT_EQ(DecodeReducedPng(interlaced, c.size), expected);
  }
  // Through the picture layer, the picture's shape kept.
  const QSize needed(kWidth - 8, kHeight - 4);
  EXPECT_EQ(LoadPicture(write(QStringLiteral("interlaced"), interlaced), 0, needed),
            DecodeReducedPng(allRows, ReducedPictureSize({kWidth, kHeight}, needed)));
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

// A damaged PNG of the largest size, interlaced or not, needed smaller is missing: never decoded
// whole (GraphicsMagick would take two thirds of a gigabyte and more than a second a load to
// find the damage again).
TEST_F(PictureReductionTest, DamagedLargestPngIsMissingWithoutBeingDecodedWhole) {
  for (const bool interlaced : {false, true}) {
    SCOPED_TRACE(interlaced ? "interlaced" : "rows in order");
    const QByteArray whole = test::LargeGreyPng(8192, 8192, {0, 0, 4096, 4096}, interlaced);
    const QString path = write(QStringLiteral("damaged.png"), whole.first(whole.size() * 3 / 4));  // cut short
    const test::ResidentGrowth memory;
    EXPECT_TRUE(LoadPicture(path, 0, {567, 284}).isNull());
    EXPECT_LT(memory.growth(), int64_t{64} << 20);
  }
  // Needed with more rows than an interlaced file's last pass holds: every pass summed, and still
  // missing.
  const QByteArray small = test::LargeGreyPng(kSampleWidth, kSampleHeight, kSampleBlock, true);
  const QString path = write(QStringLiteral("damaged.png"), small.first(small.size() * 3 / 4));
  EXPECT_TRUE(LoadPicture(path, 0, {kSampleWidth - 2, kSampleHeight - 2}).isNull());
  EXPECT_FALSE(LoadPicture(write(QStringLiteral("whole.png"), small), 0, {kSampleWidth - 2, kSampleHeight - 2}).isNull());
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
