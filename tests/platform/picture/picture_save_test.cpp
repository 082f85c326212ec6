// Saving at each depth reads back at that depth; a failed save leaves the old file alone.

#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include "platform/picture/picture_file.h"
#include "platform/picture/picture_header.h"
#include "tests/platform/picture/picture_fixtures.h"

namespace qlt {
namespace {

// Four colours on white, at 300 dpi.
QImage ColourPicture() {
  QImage picture(60, 40, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.fillRect(0, 0, 20, 20, Qt::black);
  painter.fillRect(20, 0, 20, 20, Qt::red);
  painter.fillRect(40, 0, 20, 20, QColor(0, 128, 0));
  painter.fillRect(0, 20, 20, 20, Qt::blue);
  painter.end();
  picture.setDotsPerMeterX(11811);
  picture.setDotsPerMeterY(11811);
  return picture;
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(PictureSave, BitmapAtEachDepthReadsBackAtThatDepth) {
  QTemporaryDir folder;
  const QImage picture = ColourPicture();
  struct DepthCase {
    int asked;
    int written;
  };
  for (const DepthCase& depth : {DepthCase{1, 1}, DepthCase{4, 4}, DepthCase{8, 8}, DepthCase{24, 24},
                                 DepthCase{2, 4}, DepthCase{16, 24}, DepthCase{32, 24}, DepthCase{0, 24}}) {
    SCOPED_TRACE(depth.asked);
    const QString path = folder.filePath(QStringLiteral("a.bmp"));
    ASSERT_TRUE(SavePicture(picture, path, PictureSaveFormat::kBmp, depth.asked));
    const PictureHeader header = ReadPictureHeader(path);
    EXPECT_EQ(header.type, PictureFileType::kBmp);
    EXPECT_EQ(header.bitsPerPixel, depth.written);
    EXPECT_EQ(header.dpiX, 300);
    const QImage back = LoadPicture(path);
    ASSERT_EQ(back.size(), picture.size());
    if (depth.written == 1) {
      EXPECT_EQ(back.pixel(5, 5), qRgb(0, 0, 0));
      EXPECT_EQ(back.pixel(5, 35), qRgb(0, 0, 0));  // blue is dark
      EXPECT_EQ(back.pixel(30, 30), qRgb(255, 255, 255));
    } else {  // five colours fit every table
      EXPECT_EQ(back, picture.convertToFormat(QImage::Format_RGB32)) << "colours changed";
    }
  }
}

TEST(PictureSave, JpegIsAlwaysTwentyFourBitsPerPixel) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("a.jpg"));
  QImage grey = ColourPicture().convertToFormat(QImage::Format_Grayscale8);
  ASSERT_TRUE(SavePicture(grey, path, PictureSaveFormat::kJpeg, 8));
  EXPECT_EQ(ReadPictureHeader(path).type, PictureFileType::kJpeg);
  EXPECT_EQ(PictureBitsPerPixel(path), 24);
  const QImage back = LoadPicture(path);
  ASSERT_EQ(back.size(), grey.size());
  EXPECT_LT(qGray(back.pixel(5, 5)), 40);
  EXPECT_GT(qGray(back.pixel(30, 30)), 215);
}

TEST(PictureSave, PngIsLosslessAndKeepsTheResolution) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("a.png"));
  QImage picture(50, 30, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x * 5, y * 8, (x * y) % 256));
  }
  picture.setDotsPerMeterX(23622);
  picture.setDotsPerMeterY(23622);
  ASSERT_TRUE(SavePicture(picture, path, PictureSaveFormat::kPng));
  const PictureHeader header = ReadPictureHeader(path);
  EXPECT_EQ(header.type, PictureFileType::kPng);
  EXPECT_EQ(header.dpiX, 600);
  EXPECT_EQ(LoadPicture(path), picture);
}

// A picture passed through a BMP of its source's depth in memory comes out pixel for pixel as
// it comes out of a BMP file of that depth: a source of each depth, turned as image parts turn
// it, then reduced to that depth both ways.
TEST(PictureSave, BitmapRoundTripInMemoryMatchesTheFile) {
  QTemporaryDir folder;
  QImage shaded(70, 45, QImage::Format_RGB32);
  for (int y = 0; y < shaded.height(); ++y) {
    for (int x = 0; x < shaded.width(); ++x) shaded.setPixel(x, y, qRgb(x * 3, y * 5, (x * y) % 256));
  }
  shaded.setDotsPerMeterX(11811);
  shaded.setDotsPerMeterY(11811);
  struct RoundTripCase {
    int row;
    int bitsPerPixel;
    int degrees;
  };
  for (const RoundTripCase& c : {RoundTripCase{1, 1, 0}, RoundTripCase{2, 4, 90}, RoundTripCase{3, 8, 180},
                                 RoundTripCase{4, 24, 270}, RoundTripCase{5, 8, 0}, RoundTripCase{6, 24, 0}}) {
    SCOPED_TRACE(c.row);
    const QString source = folder.filePath(QStringLiteral("source%1.bmp").arg(c.row));
    ASSERT_TRUE(SavePicture(shaded, source, PictureSaveFormat::kBmp, c.bitsPerPixel));
    PictureHeader fileHeader;
    const QImage fromFile = TurnPicture(LoadPicture(source, 0, {}, &fileHeader), c.degrees);
    ASSERT_EQ(fileHeader.bitsPerPixel, c.bitsPerPixel);
    const QString passed = folder.filePath(QStringLiteral("passed%1.bmp").arg(c.row));
    ASSERT_TRUE(SavePicture(fromFile, passed, PictureSaveFormat::kBmp, fileHeader.bitsPerPixel));
    const QImage throughFile = LoadPicture(passed);

    PictureHeader memoryHeader;
    const QImage fromMemory = TurnPicture(DecodePicture(Contents(source), 0, {}, &memoryHeader), c.degrees);
    EXPECT_EQ(memoryHeader.bitsPerPixel, fileHeader.bitsPerPixel);
    const QByteArray bytes = EncodePicture(fromMemory, PictureSaveFormat::kBmp, memoryHeader.bitsPerPixel);
    EXPECT_EQ(bytes, Contents(passed));
    const QImage throughMemory = DecodePicture(bytes);
    ASSERT_FALSE(throughMemory.isNull());
    EXPECT_EQ(throughMemory, throughFile) << "pixels differ";
    EXPECT_EQ(throughMemory.dotsPerMeterX(), throughFile.dotsPerMeterX());
  }
}

TEST(PictureSave, AFailedSaveKeepsTheOldFile) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("a.bmp"));
  ASSERT_TRUE(test::WriteFile(path, "the old picture"));
  QImage tooWide(32768, 1, QImage::Format_RGB32);  // over the width limit
  tooWide.fill(Qt::white);
  EXPECT_FALSE(SavePicture(tooWide, path, PictureSaveFormat::kBmp, 24));
  EXPECT_FALSE(SavePicture(QImage(), path, PictureSaveFormat::kPng));
  EXPECT_EQ(Contents(path), QByteArray("the old picture"));
  EXPECT_FALSE(SavePicture(ColourPicture(), folder.filePath(QStringLiteral("no/such/folder/a.bmp")),
                           PictureSaveFormat::kBmp, 24));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.bmp")});
}

}  // namespace
}  // namespace qlt
