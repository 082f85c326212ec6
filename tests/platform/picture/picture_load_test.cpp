// Each format loads into the same picture, turns clockwise with white fill, and a header that
// asks for more than the limits is refused.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/picture/picture_file.h"
#include "platform/picture/picture_header.h"
#include "tests/platform/picture/picture_fixtures.h"
#include "tests/support/fifo_file.h"
#include "tests/support/picture_ink.h"

namespace qlt {
namespace {

using test::Dark;
using test::Encoded;
using test::FormatCase;
using test::FormatCases;
using test::kSampleBlock;
using test::kSampleHeight;
using test::kSampleWidth;
using test::Light;
using test::SamplePicture;


int InkCount(const QImage& picture) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) count += Dark(picture, x, y) ? 1 : 0;
  }
  return count;
}

TEST(PictureLoad, EveryFormatLoadsTurnsAndKeepsItsBlock) {
  QTemporaryDir folder;
  for (const FormatCase& format : FormatCases()) {
    SCOPED_TRACE(format.name);
    // The name says nothing of the content: the format is told by the bytes.
    const QString path = folder.filePath(QString::fromLatin1(format.name) + QStringLiteral(".pic"));
    ASSERT_TRUE(format.write(path));
    const PictureHeader header = ReadPictureHeader(path);
    EXPECT_EQ(header.type, format.type);
    if (format.bitsPerPixel != 0) {
      EXPECT_EQ(header.bitsPerPixel, format.bitsPerPixel);
    }

    const QImage picture = LoadPicture(path, 96);
    ASSERT_EQ(picture.size(), QSize(kSampleWidth, kSampleHeight));
    EXPECT_TRUE(Dark(picture, 4, 4));
    EXPECT_TRUE(Dark(picture, 12, 5));
    EXPECT_TRUE(Light(picture, 20, 4));
    EXPECT_TRUE(Light(picture, 4, 12));
    EXPECT_TRUE(Light(picture, 60, 28));

    // Clockwise: the top-left block goes to the top-right corner.
    const QImage turned = TurnPicture(picture, 90);
    ASSERT_EQ(turned.size(), QSize(kSampleHeight, kSampleWidth));
    EXPECT_TRUE(Dark(turned, 28, 4));
    EXPECT_TRUE(Dark(turned, 26, 12));
    EXPECT_TRUE(Light(turned, 4, 4));
    EXPECT_TRUE(Light(turned, 28, 20));
  }
}

TEST(PictureLoad, TurnsByEachQuarterClockwise) {
  const QImage picture = SamplePicture();
  struct Turn {
    int degrees;
    QSize size;
    QPoint block;  // a point inside the turned block
  };
  for (const Turn& turn : {Turn{180, {64, 32}, {60, 28}}, Turn{270, {32, 64}, {4, 60}}, Turn{360, {64, 32}, {4, 4}},
                           Turn{-90, {32, 64}, {4, 60}}}) {
    SCOPED_TRACE(turn.degrees);
    const QImage turned = TurnPicture(picture, turn.degrees);
    ASSERT_EQ(turned.size(), turn.size);
    EXPECT_TRUE(Dark(turned, turn.block.x(), turn.block.y()));
    EXPECT_EQ(InkCount(turned), InkCount(picture));
  }
}

TEST(PictureLoad, UncoveredAreaOfATurnIsWhite) {
  QImage black(40, 20, QImage::Format_RGB32);
  black.fill(Qt::black);
  const QImage turned = TurnPicture(black, 30);
  ASSERT_FALSE(turned.isNull());
  EXPECT_GT(turned.width(), 40);
  EXPECT_TRUE(Light(turned, 0, 0));
  EXPECT_TRUE(Light(turned, turned.width() - 1, turned.height() - 1));
  EXPECT_TRUE(Dark(turned, turned.width() / 2, turned.height() / 2));
}

TEST(PictureLoad, KeepsTheResolutionTheFileStates) {
  QTemporaryDir folder;
  QImage picture = SamplePicture();
  picture.setDotsPerMeterX(23622);  // 600 dpi
  picture.setDotsPerMeterY(11811);  // 300 dpi
  const QString path = folder.filePath(QStringLiteral("a.png"));
  ASSERT_TRUE(picture.save(path, "PNG"));
  const PictureHeader header = ReadPictureHeader(path);
  EXPECT_EQ(header.dpiX, 600);
  EXPECT_EQ(header.dpiY, 300);
  const QImage loaded = LoadPicture(path);
  EXPECT_EQ(loaded.dotsPerMeterX(), 23622);
  EXPECT_EQ(loaded.dotsPerMeterY(), 11811);
}

TEST(PictureLoad, MetafileIsDrawnAtTheResolutionAsked) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("a.wmf"));
  ASSERT_TRUE(test::SampleMetafile().save(path));
  const QImage picture = LoadPicture(path, 288);  // three times the units per inch
  ASSERT_EQ(picture.size(), QSize(3 * kSampleWidth, 3 * kSampleHeight));
  EXPECT_TRUE(Dark(picture, 46, 22));
  EXPECT_TRUE(Light(picture, 50, 26));
}

TEST(PictureLoad, RefusesWhatIsNotAPicture) {
  QTemporaryDir folder;
  const QString text = folder.filePath(QStringLiteral("a.bmp"));
  ASSERT_TRUE(test::WriteFile(text, "just some text, not a picture"));
  EXPECT_TRUE(LoadPicture(text).isNull());
  EXPECT_TRUE(LoadPicture(folder.filePath(QStringLiteral("missing.bmp"))).isNull());
  // A bitmap cut short after its header.
  const QString cut = folder.filePath(QStringLiteral("cut.bmp"));
  ASSERT_TRUE(test::WriteFile(cut, Encoded(SamplePicture(), "BMP").left(60)));
  EXPECT_TRUE(LoadPicture(cut).isNull());
}

// Each of these files is a few bytes long and would decode without error if its size were
// allowed; the limits refuse them before any pixel memory is taken.
TEST(PictureLoad, LimitsRefuseHugePicturesAndAllowLargeOnes) {
  QTemporaryDir folder;
  struct SizeCase {
    int width;
    int height;
    bool allowed;
  };
  for (const SizeCase& size :
       {SizeCase{20000, 1, true}, SizeCase{20001, 1, false}, SizeCase{1, 40000, false}, SizeCase{2048, 2048, true},
        SizeCase{8193, 8193, false}, SizeCase{100000, 100000, false}}) {
    SCOPED_TRACE(QStringLiteral("%1 x %2").arg(size.width).arg(size.height).toStdString());
    const QString path = folder.filePath(QStringLiteral("big.bmp"));
    ASSERT_TRUE(test::WriteFile(path, test::Rle8Bitmap(size.width, size.height)));
    const QImage picture = LoadPicture(path);
    EXPECT_EQ(!picture.isNull(), size.allowed);
    if (size.allowed) {
      EXPECT_EQ(picture.size(), QSize(size.width, size.height));
    }
  }
}

// A picture within the limits whose file is far too short to hold it: refused before decoding.
TEST(PictureLoad, RefusesAPictureItsFileCannotHold) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("big.bmp"));
  const QByteArray whole = test::Rle8Bitmap(1024, 1024);
  ASSERT_TRUE(test::WriteFile(path, whole));
  EXPECT_EQ(LoadPicture(path).size(), QSize(1024, 1024));
  ASSERT_TRUE(test::WriteFile(path, whole.left(256)));
  EXPECT_TRUE(LoadPicture(path).isNull());
}

// GraphicsMagick goes over the whole picture for every record: a metafile it draws with many
// records at a large size is drawn at a lower resolution, and still comes at the size asked.
TEST(PictureLoad, ManyRecordsForGraphicsMagickStillGiveThePicture) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("busy.wmf"));
  test::WmfBuilder wmf = test::WhiteMetafile(1000, 1000);
  wmf.brush(0, 0x000000).select(2);
  for (int i = 0; i < 100; ++i) wmf.rectangle(100, 100, 300, 300);
  wmf.arc(600, 600, 700, 700);
  ASSERT_TRUE(wmf.save(path));
  const QImage picture = LoadPicture(path, 96);
  ASSERT_EQ(picture.size(), QSize(1000, 1000));
  EXPECT_TRUE(Dark(picture, 200, 200));
  EXPECT_TRUE(Light(picture, 500, 200));
}

// GraphicsMagick draws a styled line dash by dash, each dash a pass over the whole picture: a
// metafile it draws has its dashed and dotted pens drawn solid, and the line is all there.
TEST(PictureLoad, StyledPensForGraphicsMagickAreDrawnSolid) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("dotted.wmf"));
  test::WmfBuilder wmf = test::WhiteMetafile(400, 100);
  for (const int style : {1, 2, 3, 4}) {  // dash, dot, dash-dot, dash-dot-dot
    const int y = 20 * style;
    wmf.pen(style, 4, 0x000000).select(2).moveTo(10, y).lineTo(390, y).remove(2);
  }
  wmf.arc(0, 0, 4, 4);
  ASSERT_TRUE(wmf.save(path));
  const QImage picture = LoadPicture(path, 96);
  ASSERT_EQ(picture.size(), QSize(400, 100));
  for (const int style : {1, 2, 3, 4}) {
    SCOPED_TRACE(style);
    int gaps = 0;
    for (int x = 20; x < 380; ++x) gaps += Dark(picture, x, 20 * style) ? 0 : 1;
    EXPECT_EQ(gaps, 0);
  }
}

TEST(PictureLoad, LimitsRefuseAHugeMetafile) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("big.wmf"));
  // 32000 units at one unit per inch: 3 million pixels across at 96 dpi.
  test::WmfBuilder wmf(32000, 32000, 1);
  wmf.rectangle(0, 0, 10, 10);
  ASSERT_TRUE(wmf.save(path));
  EXPECT_TRUE(LoadPicture(path).isNull());
}

// A picture file that is a FIFO or a folder is one that cannot be read, never waited on.
TEST(PictureLoad, AFifoOrAFolderIsNoPicture) {
  QTemporaryDir folder;
  const QString fifoPath = folder.filePath(QStringLiteral("picture.bmp"));
  const test::FifoFile fifo(fifoPath);
  ASSERT_TRUE(fifo.made());
  for (const QString& path : {fifoPath, folder.path()}) {
    SCOPED_TRACE(path.toStdString());
    EXPECT_EQ(ReadPictureHeader(path).type, PictureFileType::kUnknown);
    EXPECT_EQ(PictureBitsPerPixel(path), 0);
    EXPECT_TRUE(LoadPicture(path).isNull());
  }
  EXPECT_FALSE(fifo.readerWaited());
}

}  // namespace
}  // namespace qlt
