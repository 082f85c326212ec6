// Bits per pixel, size and resolution as each format's header states them, looked for among the
// first records and within the first 16 MiB of a file of at most the size a picture file may
// have, a step at a time.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <unistd.h>

#include "platform/picture/picture_file.h"
#include "platform/picture/picture_header.h"
#include "platform/picture/picture_limits.h"
#include "platform/screen_metrics.h"
#include "tests/platform/picture/picture_fixtures.h"
#include "tests/support/bytes_read.h"

namespace qlt {
namespace {

using test::Put16;
using test::Put32;

void Put16Be(QByteArray& b, uint32_t v) {
  b.append(static_cast<char>((v >> 8) & 0xFF));
  b.append(static_cast<char>(v & 0xFF));
}
void Put32Be(QByteArray& b, uint32_t v) {
  Put16Be(b, v >> 16);
  Put16Be(b, v & 0xFFFF);
}

QByteArray Bmp(int bits, int width, int height, uint32_t perMetre = 0) {
  QByteArray b("BM");
  Put32(b, 0);
  Put32(b, 0);
  Put32(b, 54);
  Put32(b, 40);
  Put32(b, static_cast<uint32_t>(width));
  Put32(b, static_cast<uint32_t>(height));
  Put16(b, 1);
  Put16(b, static_cast<uint32_t>(bits));
  Put32(b, 0);
  Put32(b, 0);
  Put32(b, perMetre);
  Put32(b, perMetre);
  Put32(b, 0);
  Put32(b, 0);
  return b;
}

QByteArray CoreBmp(int bits) {
  QByteArray b("BM");
  Put32(b, 0);
  Put32(b, 0);
  Put32(b, 26);
  Put32(b, 12);
  Put16(b, 20);
  Put16(b, 10);
  Put16(b, 1);
  Put16(b, static_cast<uint32_t>(bits));
  b.append(QByteArray(8, '\0'));
  return b;
}

QByteArray Pcx(int bitsPerPlane, int planes, int dpi = 0) {
  QByteArray b(128, '\0');
  b[0] = 0x0A;
  b[1] = 5;
  b[2] = 1;
  b[3] = static_cast<char>(bitsPerPlane);
  b[8] = 99;  // x from 0 to 99, y from 0 to 49
  b[10] = 49;
  b[12] = static_cast<char>(dpi & 0xFF);
  b[13] = static_cast<char>(dpi >> 8);
  b[14] = static_cast<char>(dpi & 0xFF);
  b[15] = static_cast<char>(dpi >> 8);
  b[65] = static_cast<char>(planes);
  return b;
}

// With a global colour table of `packed`, or (packed 0) none and a first image whose local
// table is `local`, after a graphic control extension.
QByteArray Gif(int packed, int local = 0) {
  QByteArray b("GIF89a");
  Put16(b, 30);
  Put16(b, 20);
  b.append(static_cast<char>(packed));
  b.append('\0');
  b.append('\0');
  if (packed & 0x80) b.append(QByteArray(3 << ((packed & 7) + 1), '\0'));
  b.append(QByteArray("\x21\xF9\x04\x00\x00\x00\x00\x00", 8));
  b.append('\x2C');
  b.append(QByteArray(8, '\0'));
  b.append(static_cast<char>(local));
  return b;
}

QByteArray Jpeg(int components, int precision, int units = 0, int density = 0) {
  QByteArray b("\xFF\xD8", 2);
  b.append("\xFF\xE0", 2);
  Put16Be(b, 16);
  b.append(QByteArray("JFIF\0\x01\x01", 7));
  b.append(static_cast<char>(units));
  Put16Be(b, static_cast<uint32_t>(density));
  Put16Be(b, static_cast<uint32_t>(density));
  b.append("\0\0", 2);
  b.append("\xFF\xFF\xC2", 3);  // a fill byte before a progressive frame
  Put16Be(b, static_cast<uint32_t>(8 + 3 * components));
  b.append(static_cast<char>(precision));
  Put16Be(b, 40);  // height
  Put16Be(b, 70);  // width
  b.append(static_cast<char>(components));
  b.append(QByteArray(3 * components, '\x11'));
  return b;
}

QByteArray Png(int depth, int colourType, uint32_t perMetre = 0) {
  QByteArray b("\x89PNG\r\n\x1A\n", 8);
  Put32Be(b, 13);
  b.append("IHDR");
  Put32Be(b, 300);
  Put32Be(b, 150);
  b.append(static_cast<char>(depth));
  b.append(static_cast<char>(colourType));
  b.append(QByteArray(3, '\0'));
  Put32Be(b, 0);  // CRC
  Put32Be(b, 4);
  b.append("gAMA");
  Put32Be(b, 45455);
  Put32Be(b, 0);
  if (perMetre != 0) {
    Put32Be(b, 9);
    b.append("pHYs");
    Put32Be(b, perMetre);
    Put32Be(b, perMetre);
    b.append('\1');
    Put32Be(b, 0);
  }
  Put32Be(b, 0);
  b.append("IDAT");
  return b;
}

struct HeaderCase {
  const char* name;
  QByteArray bytes;
  PictureFileType type;
  int bitsPerPixel;
  QSize size;
  double dpi;
};

TEST(PictureHeader, BitsPerPixelSizeAndResolution) {
  const std::vector<HeaderCase> cases = {
      {"bmp 1", Bmp(1, 8, 4), PictureFileType::kBmp, 1, {8, 4}, 0},
      {"bmp 4", Bmp(4, 8, 4), PictureFileType::kBmp, 4, {8, 4}, 0},
      {"bmp 8 at 300 dpi", Bmp(8, 8, 4, 11811), PictureFileType::kBmp, 8, {8, 4}, 300},
      {"bmp 24 top down", Bmp(24, 8, -4), PictureFileType::kBmp, 24, {8, 4}, 0},
      {"bmp 32", Bmp(32, 8, 4), PictureFileType::kBmp, 32, {8, 4}, 0},
      {"bmp core header", CoreBmp(8), PictureFileType::kBmp, 8, {20, 10}, 0},
      {"pcx 1 x 1", Pcx(1, 1), PictureFileType::kPcx, 1, {100, 50}, 0},
      {"pcx 1 x 4", Pcx(1, 4), PictureFileType::kPcx, 4, {100, 50}, 0},
      {"pcx 8 x 1", Pcx(8, 1, 300), PictureFileType::kPcx, 8, {100, 50}, 300},
      {"pcx 8 x 3", Pcx(8, 3), PictureFileType::kPcx, 24, {100, 50}, 0},
      {"gif 8", Gif(0xF7), PictureFileType::kGif, 8, {30, 20}, 0},
      {"gif 1", Gif(0x80), PictureFileType::kGif, 1, {30, 20}, 0},
      {"gif local 4", Gif(0x00, 0x83), PictureFileType::kGif, 4, {30, 20}, 0},
      {"gif no table", Gif(0x00, 0x00), PictureFileType::kGif, 0, {30, 20}, 0},
      {"jpeg grey", Jpeg(1, 8), PictureFileType::kJpeg, 8, {70, 40}, 0},
      {"jpeg colour 300 dpi", Jpeg(3, 8, 1, 300), PictureFileType::kJpeg, 24, {70, 40}, 300},
      {"jpeg cmyk per cm", Jpeg(4, 8, 2, 118), PictureFileType::kJpeg, 32, {70, 40}, 300},
      {"jpeg 12 bit", Jpeg(1, 12), PictureFileType::kJpeg, 12, {70, 40}, 0},
      {"png rgb", Png(8, 2), PictureFileType::kPng, 24, {300, 150}, 0},
      {"png rgba 600 dpi", Png(8, 6, 23622), PictureFileType::kPng, 32, {300, 150}, 600},
      {"png palette 4", Png(4, 3), PictureFileType::kPng, 4, {300, 150}, 0},
      {"png grey 16", Png(16, 0), PictureFileType::kPng, 16, {300, 150}, 0},
      {"png grey alpha", Png(8, 4), PictureFileType::kPng, 16, {300, 150}, 0},
      {"wmf", test::WmfBuilder(2880, 720, 1440).bytes(), PictureFileType::kWmf, 24, {2880, 720}, 1440},
      {"text", "plain text, long enough to be taken for a header", PictureFileType::kUnknown, 0, {}, 0},
  };
  QTemporaryDir folder;
  for (const HeaderCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = folder.filePath(QStringLiteral("picture"));
    ASSERT_TRUE(test::WriteFile(path, c.bytes));
    const PictureHeader header = ReadPictureHeader(path);
    EXPECT_EQ(header.type, c.type);
    EXPECT_EQ(header.bitsPerPixel, c.bitsPerPixel);
    EXPECT_EQ(PictureBitsPerPixel(path), c.bitsPerPixel);
    EXPECT_EQ(header.size, c.size);
    EXPECT_EQ(header.dpiX, c.dpi);
    EXPECT_EQ(header.dpiY, c.dpi);
  }
}

TEST(PictureHeader, SizeInTwipsAtTheFilesResolutionOrTheScreens) {
  PictureHeader header;
  header.type = PictureFileType::kPng;
  header.size = QSize(1200, 600);
  header.dpiX = 600;
  header.dpiY = 300;
  EXPECT_EQ(PictureSizeTwips(header), QSizeF(2880, 2880));

  header.dpiX = header.dpiY = 0;  // none stated: a pixel is a screen pixel
  EXPECT_EQ(PictureSizeTwips(header), QSizeF(1200 * TwipsPerPixelX(), 600 * TwipsPerPixelY()));

  header.type = PictureFileType::kWmf;  // units per inch: the physical size
  header.size = QSize(2880, 720);
  header.dpiX = header.dpiY = 1440;
  EXPECT_EQ(PictureSizeTwips(header), QSizeF(2880, 720));

  EXPECT_TRUE(PictureSizeTwips(PictureHeader{}).isEmpty());
}

// A JPEG of `count` comment segments of `bytes` bytes of text each (at most 65533), then the
// frame header of the 70 x 40 picture of Jpeg().
QByteArray JpegAfterComments(qsizetype count, int bytes) {
  QByteArray comment("\xFF\xFE", 2);
  Put16Be(comment, static_cast<uint32_t>(bytes + 2));
  comment += QByteArray(bytes, 'c');
  return QByteArray("\xFF\xD8", 2) + comment.repeated(count) + Jpeg(1, 8).sliced(2);
}

// A frame header is looked for among the first thousand records and the first 16 MiB of a file
// only: one behind more records or more bytes is not found (the picture then cannot be read),
// and no more than those 16 MiB are read, from the file or from its bytes in memory.
TEST(PictureHeader, IsLookedForAmongTheFirstRecordsAndMebibytesOnly) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("comments.jpg"));
  const struct {
    const char* name;
    QByteArray bytes;
    QSize size;
  } cases[] = {
      {"after 1000 empty comments", JpegAfterComments(1000, 0), {70, 40}},
      {"after 2000 empty comments", JpegAfterComments(2000, 0), {}},
      {"after 4 MB of comments", JpegAfterComments(64, 65533), {70, 40}},
      {"after 20 MB of comments", JpegAfterComments(320, 65533), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(test::WriteFile(path, c.bytes));
    const test::BytesRead read;
    const PictureHeader header = ReadPictureHeader(path);
    EXPECT_LE(read.count(), (int64_t{16} << 20) + (int64_t{128} << 10));
    EXPECT_EQ(header.type, PictureFileType::kJpeg);
    EXPECT_EQ(header.size, c.size);
    EXPECT_EQ(PictureHeaderOfBytes(c.bytes).size, c.size);
    if (c.size.isEmpty()) {
      EXPECT_TRUE(LoadPicture(path).isNull());
    }
  }
}

// A file larger than a picture file may be is not read at all, not even for its header.
TEST(PictureHeader, AFileLargerThanAPictureFileMayBeIsNotRead) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("huge.png"));
  ASSERT_TRUE(test::WriteFile(path, Png(8, 2)));
  ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), kMaxPictureFileBytes + 1), 0);  // a hole: no disk
  const test::BytesRead read;
  EXPECT_EQ(ReadPictureHeader(path).type, PictureFileType::kUnknown);
  EXPECT_TRUE(LoadPicture(path).isNull());
  EXPECT_LT(read.count(), 64 << 10);
}

// Loading a picture gives the header it read with it, the same as reading the header alone.
TEST(PictureHeader, LoadingAPictureGivesItsHeader) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("sample.png"));
  QImage sample = test::SamplePicture(QImage::Format_Grayscale8);
  sample.setDotsPerMeterX(11811);
  sample.setDotsPerMeterY(11811);
  ASSERT_TRUE(test::WriteFile(path, test::Encoded(sample, "PNG")));
  PictureHeader loaded;
  ASSERT_FALSE(LoadPicture(path, 0, {}, &loaded).isNull());
  const PictureHeader read = ReadPictureHeader(path);
  EXPECT_EQ(loaded.type, PictureFileType::kPng);
  EXPECT_EQ(loaded.bitsPerPixel, 8);
  EXPECT_EQ(loaded.size, sample.size());
  EXPECT_EQ(loaded.dpiX, 300);
  EXPECT_EQ(loaded.type, read.type);
  EXPECT_EQ(loaded.bitsPerPixel, read.bitsPerPixel);
  EXPECT_EQ(loaded.size, read.size);
  EXPECT_EQ(loaded.dpiX, read.dpiX);
}

}  // namespace
}  // namespace qlt
