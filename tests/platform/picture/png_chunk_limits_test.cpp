// PNG files whose chunks claim more than a picture needs: a text or palette chunk that claims
// gigabytes costs nothing, in our own reader as in GraphicsMagick's coder, and a large chunk
// that no pixel depends on is skipped with the picture still read; the transparency chunk,
// which pixels do depend on, is kept.

#include <gtest/gtest.h>
#include <zlib.h>

#include "platform/picture/picture_file.h"
#include "platform/picture/png_chunks.h"
#include "platform/picture/png_reduced.h"
#include "tests/platform/picture/picture_file_test.h"
#include "tests/support/resident_growth.h"

namespace qlt {
namespace {

using test::kSampleHeight;
using test::kSampleWidth;

constexpr qsizetype kSignatureAndHeader = 8 + 25;

QByteArray BigEndian(uint32_t value) {
  QByteArray bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(value >> (24 - 8 * i));
  return bytes;
}

// A chunk of the type with its data and a right check sum; `claimed` (when given) stands in its
// length field instead of the data's length, and the chunk then ends where its data does.
QByteArray Chunk(const QByteArray& type, const QByteArray& data, std::optional<uint32_t> claimed = std::nullopt) {
  const QByteArray typeAndData = type + data;
  const auto sum = static_cast<uint32_t>(
      crc32(0, reinterpret_cast<const Bytef*>(typeAndData.constData()), static_cast<uInt>(typeAndData.size())));
  if (claimed) return BigEndian(*claimed) + typeAndData;
  return BigEndian(static_cast<uint32_t>(data.size())) + typeAndData + BigEndian(sum);
}

// The PNG file with `chunks` between its header chunk and the rest.
QByteArray WithChunks(const QByteArray& png, const QByteArray& chunks) {
  return png.first(kSignatureAndHeader) + chunks + png.sliced(kSignatureAndHeader);
}

// The chunk types of a PNG file in order, up to one that runs past its end.
QList<QByteArray> ChunkTypes(const QByteArray& png) {
  QList<QByteArray> types;
  for (qsizetype at = 8; png.size() - at >= 12;) {
    const qsizetype length = static_cast<qsizetype>(static_cast<uint8_t>(png[at])) << 24 |
                             static_cast<uint8_t>(png[at + 1]) << 16 | static_cast<uint8_t>(png[at + 2]) << 8 |
                             static_cast<uint8_t>(png[at + 3]);
    if (length > png.size() - at - 12) break;
    types << png.sliced(at + 4, 4);
    at += 12 + length;
  }
  return types;
}

using PngChunkLimitsTest = test::PictureFileTest;
using test::ExpectSampleShown;

// libpng sets aside (and fills with zeros) whatever a text or suggested-palette chunk claims:
// 2 GB for a file of 47 bytes, in our reader and in GraphicsMagick's coder alike.
TEST_F(PngChunkLimitsTest, ChunksClaimingGigabytesCostNothing) {
  const QByteArray sample = test::Encoded(test::SamplePicture(QImage::Format_Grayscale8), "PNG");
  const QByteArray header = sample.first(kSignatureAndHeader);
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"text, 47 bytes", header + Chunk("tEXt", QByteArray("Title\0", 6), 0x7FFFFFFF)},
      {"suggested palette", header + Chunk("sPLT", QByteArray("pal\0\x08\0", 6), 0x7FFFFFFF)},
      {"text before the pixels", WithChunks(sample, Chunk("tEXt", QByteArray("Comment\0", 8) + QByteArray(8000, 'x'),
                                                          0x7FFFFFFF))},
      {"compressed text", WithChunks(sample, Chunk("zTXt", QByteArray("Comment\0\0", 9) + QByteArray(64, 'x'),
                                                   0x7FFFFFF0))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = write(QStringLiteral("claims.png"), c.bytes);
    const test::ResidentGrowth memory;
    EXPECT_TRUE(DecodeReducedPng(c.bytes, {8, 4}).isNull());
    EXPECT_TRUE(LoadPicture(path, 0, {8, 4}).isNull());
    EXPECT_TRUE(LoadPicture(path).isNull());
    EXPECT_LT(memory.growth(), int64_t{100} << 20);
  }
}

// Chunks of a few megabytes that no pixel depends on (a text, a colour profile, one of a kind
// nobody knows) are skipped: the picture reads at any size, through either reader.
TEST_F(PngChunkLimitsTest, LargeChunksNoPixelDependsOnAreSkipped) {
  const QByteArray large(3 << 20, 'x');
  const QByteArray png = WithChunks(test::Encoded(test::SamplePicture(), "PNG"),
                                    Chunk("tEXt", QByteArray("Comment\0", 8) + large) +
                                        Chunk("iCCP", QByteArray("profile\0\0", 9) + large) + Chunk("qlTx", large));
  const QString path = write(QStringLiteral("large_chunks.png"), png);
  const test::ResidentGrowth memory;
  ExpectSampleShown(LoadPicture(path));
  ExpectSampleShown(LoadPicture(path, 0, {kSampleWidth / 2, kSampleHeight / 2}));
  EXPECT_LT(memory.growth(), int64_t{100} << 20);
}

// The transparency chunk is read: what a palette entry makes transparent is white, through
// either reader.
TEST_F(PngChunkLimitsTest, TheTransparencyChunkIsKept) {
  QImage palette = test::SamplePicture(QImage::Format_Indexed8);
  QList<QRgb> colours = palette.colorTable();
  for (QRgb& colour : colours) {
    if (qGray(colour) > 128) colour = qRgba(0, 0, 0, 0);  // the light part: transparent black
  }
  palette.setColorTable(colours);
  const QByteArray png = test::Encoded(palette, "PNG");
  ASSERT_TRUE(ChunkTypes(png).contains("tRNS"));
  const QString path = write(QStringLiteral("transparent.png"), png);
  ExpectSampleShown(LoadPicture(path));
  ExpectSampleShown(LoadPicture(path, 0, {kSampleWidth / 2, kSampleHeight / 2}));
}

// What GraphicsMagick's coder is given of a file: its header, palette, transparency, picture
// data and end, in their order; nothing from a chunk that runs past the file's end, or one
// other than picture data over the limit, on.
TEST(PngChunks, OnlyWhatThePictureIsDecodedFromIsKept) {
  const QByteArray text = Chunk("tEXt", "a b");
  const QByteArray data = Chunk("IDAT", "pixels");
  const QByteArray end = Chunk("IEND", "");
  const QByteArray start = QByteArray("\x89PNG\r\n\x1A\n", 8) + Chunk("IHDR", QByteArray(13, '\1'));
  using Types = QList<QByteArray>;
  const struct {
    const char* name;
    QByteArray bytes;
    Types kept;
  } cases[] = {
      {"every kind", start + text + Chunk("PLTE", "abc") + Chunk("tRNS", "\1") + data + Chunk("zTXt", "z") + data +
                         end + "trailing bytes",
       {"IHDR", "PLTE", "tRNS", "IDAT", "IDAT", "IEND"}},
      {"a chunk past the end", start + data + Chunk("tEXt", "x", 0x7FFFFFFF), {"IHDR", "IDAT"}},
      {"an unknown critical chunk over the limit", start + Chunk("QLTX", QByteArray((1 << 20) + 1, 'q')) + data + end,
       {"IHDR"}},
      {"picture data over the limit", start + Chunk("IDAT", QByteArray((1 << 20) + 1, 'd')) + end, {"IHDR", "IDAT", "IEND"}},
      {"ancillary chunks over the limit", start + Chunk("iTXt", QByteArray(2 << 20, 't')) + data + end,
       {"IHDR", "IDAT", "IEND"}},
      {"nothing after the signature", start.first(8), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QByteArray png = c.bytes;
    KeepDecodedPngChunks(png);
    EXPECT_EQ(ChunkTypes(png), c.kept);
    EXPECT_TRUE(png.startsWith(start.first(8)));
  }
}

}  // namespace
}  // namespace qlt
