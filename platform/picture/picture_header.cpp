#include "platform/picture/picture_header.h"

#include <QFile>
#include <cmath>
#include <cstdint>

#include "platform/picture/byte_fields.h"
#include "platform/picture/picture_limits.h"
#include "platform/regular_file.h"
#include "platform/screen_metrics.h"

namespace qlt {

namespace {

constexpr double kMetresPerInch = 0.0254;
constexpr double kCentimetresPerInch = 2.54;
constexpr double kTwipsPerInch = 1440;
constexpr qint64 kHeadBytes = 128;

// A header is looked for within the first bytes of a file only, read a step at a time, and
// among the first records: a file of tiny records (JPEG segments, GIF extensions and sub-blocks,
// PNG chunks) is never walked to its end. A valid file has a few dozen records before its frame
// or image header (a colour profile in a few hundred at most).
constexpr qint64 kMostHeaderBytes = qint64{16} << 20;
constexpr qint64 kHeaderStep = qint64{64} << 10;
constexpr int kMostRecordsBeforeHeader = 1024;

// Bytes of the file's beginning at any offset: of a file, read a step at a time, or of its
// bytes in memory. Reading past the end or past kMostHeaderBytes gives fewer bytes (a byte of
// -1), never an error.
class HeaderBytes {
 public:
  explicit HeaderBytes(QFile& file) : file_(&file), stepStart_(-kHeaderStep) {}
  explicit HeaderBytes(QByteArrayView bytes) : step_(bytes.first(std::min<qint64>(bytes.size(), kMostHeaderBytes))) {}

  int u8(qint64 offset) {
    if (offset < 0 || offset >= kMostHeaderBytes) return -1;
    if (file_ != nullptr && (offset < stepStart_ || offset >= stepStart_ + kHeaderStep)) readStep(offset);
    const qint64 inStep = offset - stepStart_;
    return inStep < step_.size() ? static_cast<uint8_t>(step_[inStep]) : -1;
  }
  // Up to `length` bytes from `offset` (a few: a record's fields).
  QByteArray at(qint64 offset, qint64 length) {
    QByteArray bytes;
    for (qint64 i = 0; i < length; ++i) {
      const int byte = u8(offset + i);
      if (byte < 0) break;
      bytes.append(static_cast<char>(byte));
    }
    return bytes;
  }
  // The unsigned big-endian number of `count` bytes at `offset`; -1 past the end.
  int64_t bigEndian(qint64 offset, int count) {
    int64_t value = 0;
    for (int i = 0; i < count; ++i) {
      const int byte = u8(offset + i);
      if (byte < 0) return -1;
      value = value << 8 | byte;
    }
    return value;
  }

 private:
  void readStep(qint64 offset) {
    stepStart_ = offset - offset % kHeaderStep;
    stepBytes_ = file_->seek(stepStart_) ? file_->read(kHeaderStep) : QByteArray();
    step_ = stepBytes_;
  }

  QFile* file_ = nullptr;
  QByteArray stepBytes_;
  QByteArrayView step_;  // the bytes in memory, or the step read last
  qint64 stepStart_ = 0;
};

double MetricDpi(double perMetre) { return perMetre > 0 ? std::round(perMetre * kMetresPerInch) : 0; }

// The most pixels one byte of a file can code, by format and coding: a run of 255 pixels in two
// bytes (BMP run lengths), 63 runs of a byte of eight one-bit pixels in two (PCX), one bit for a
// block of 64 pixels (JPEG), a code of 12 bits for 4096 pixels (GIF), deflate's 1032 bytes from
// one of eight one-bit pixels each (PNG).
constexpr double kRunLengthBmpPixelsPerByte = 128;
constexpr double kPcxPixelsPerByte = 256;
constexpr double kJpegPixelsPerByte = 512;
constexpr double kGifPixelsPerByte = 4096;
constexpr double kPngPixelsPerByte = 8256;
constexpr uint32_t kBmpRle8 = 1;
constexpr uint32_t kBmpRle4 = 2;
constexpr uint32_t kBmpBitFields = 3;

void ReadBmp(QByteArrayView head, PictureHeader& header) {
  const uint32_t infoSize = LittleEndianAt(head, 14, 4);
  if (infoSize == 12) {  // the OS/2 core header
    header.size = QSize(static_cast<int>(LittleEndianAt(head, 18, 2)), static_cast<int>(LittleEndianAt(head, 20, 2)));
    header.bitsPerPixel = static_cast<int>(LittleEndianAt(head, 24, 2));
    header.pixelsPerByte = 8.0 / std::max(header.bitsPerPixel, 1);
    return;
  }
  const auto height = static_cast<int32_t>(LittleEndianAt(head, 22, 4));  // negative: stored top down
  header.size = QSize(static_cast<int32_t>(LittleEndianAt(head, 18, 4)), height == INT32_MIN ? 0 : std::abs(height));
  header.bitsPerPixel = static_cast<int>(LittleEndianAt(head, 28, 2));
  const uint32_t compression = LittleEndianAt(head, 30, 4);
  if (compression == 0 || compression == kBmpBitFields) {
    header.pixelsPerByte = 8.0 / std::max(header.bitsPerPixel, 1);  // every pixel stored
  } else if (compression == kBmpRle8 || compression == kBmpRle4) {
    header.pixelsPerByte = kRunLengthBmpPixelsPerByte;
  } else {
    header.pixelsPerByte = kPngPixelsPerByte;  // a JPEG or PNG inside
  }
  if (infoSize >= 40) {
    header.dpiX = MetricDpi(static_cast<int32_t>(LittleEndianAt(head, 38, 4)));
    header.dpiY = MetricDpi(static_cast<int32_t>(LittleEndianAt(head, 42, 4)));
  }
}

void ReadPcx(QByteArrayView head, PictureHeader& header) {
  header.bitsPerPixel = static_cast<uint8_t>(head[3]) * static_cast<uint8_t>(head[65]);
  const int width = static_cast<int>(LittleEndianAt(head, 8, 2)) - static_cast<int>(LittleEndianAt(head, 4, 2)) + 1;
  const int height = static_cast<int>(LittleEndianAt(head, 10, 2)) - static_cast<int>(LittleEndianAt(head, 6, 2)) + 1;
  header.size = QSize(std::max(width, 0), std::max(height, 0));
  header.dpiX = LittleEndianAt(head, 12, 2);
  header.dpiY = LittleEndianAt(head, 14, 2);
}

// The colour table of the logical screen, or else that of the first image; the first image may
// be larger than the screen.
void ReadGif(HeaderBytes& file, QByteArrayView head, PictureHeader& header) {
  header.size = QSize(static_cast<int>(LittleEndianAt(head, 6, 2)), static_cast<int>(LittleEndianAt(head, 8, 2)));
  header.decodedSize = header.size;
  const int screenPacked = static_cast<uint8_t>(head[10]);
  if ((screenPacked & 0x80) != 0) header.bitsPerPixel = (screenPacked & 7) + 1;
  qint64 at = 13 + ((screenPacked & 0x80) != 0 ? 3 << ((screenPacked & 7) + 1) : 0);
  int records = 0;
  for (int block = file.u8(at); block == 0x21; block = file.u8(at)) {  // extensions
    if (++records > kMostRecordsBeforeHeader) return;
    at += 2;
    for (int length = file.u8(at); length > 0; length = file.u8(at)) at += 1 + length;
    if (file.u8(at) < 0) return;
    ++at;
  }
  const QByteArray image = file.at(at, 10);
  if (image.size() < 10 || static_cast<uint8_t>(image[0]) != 0x2C) return;
  header.decodedSize = header.decodedSize.expandedTo(
      QSize(static_cast<int>(LittleEndianAt(image, 5, 2)), static_cast<int>(LittleEndianAt(image, 7, 2))));
  const int imagePacked = static_cast<uint8_t>(image[9]);
  if (header.bitsPerPixel == 0 && (imagePacked & 0x80) != 0) header.bitsPerPixel = (imagePacked & 7) + 1;
}

void ReadJpeg(HeaderBytes& file, PictureHeader& header) {
  qint64 at = 2;
  for (int records = 0; records < kMostRecordsBeforeHeader; ++records) {
    if (file.u8(at) != 0xFF) return;
    int marker = file.u8(at + 1);
    while (marker == 0xFF) marker = file.u8(++at + 1);  // fill bytes
    if (marker < 0 || marker == 0xD9 || marker == 0xDA) return;  // end of image, start of scan
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
      at += 2;
      continue;
    }
    const int64_t segment = file.bigEndian(at + 2, 2);
    if (segment < 2) return;
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      const QByteArray frame = file.at(at + 4, 6);
      if (frame.size() < 6) return;
      header.bitsPerPixel = static_cast<uint8_t>(frame[0]) * static_cast<uint8_t>(frame[5]);
      header.size = QSize(static_cast<int>(BigEndianAt(frame, 3, 2)), static_cast<int>(BigEndianAt(frame, 1, 2)));
      return;
    }
    if (marker == 0xE0) {
      const QByteArray jfif = file.at(at + 4, 12);
      if (jfif.size() == 12 && jfif.startsWith(QByteArrayView("JFIF\0", 5))) {
        const int units = static_cast<uint8_t>(jfif[7]);
        const double factor = units == 1 ? 1 : units == 2 ? kCentimetresPerInch : 0;
        header.dpiX = std::round(BigEndianAt(jfif, 8, 2) * factor);
        header.dpiY = std::round(BigEndianAt(jfif, 10, 2) * factor);
      }
    }
    at += 2 + segment;
  }
}

void ReadPng(HeaderBytes& file, QByteArrayView head, PictureHeader& header) {
  if (head.sliced(12, 4) != QByteArrayView("IHDR")) return;
  header.size = QSize(static_cast<int>(BigEndianAt(head, 16, 4)), static_cast<int>(BigEndianAt(head, 20, 4)));
  const int depth = static_cast<uint8_t>(head[24]);
  switch (static_cast<uint8_t>(head[25])) {
    case 0: header.bitsPerPixel = depth; break;      // grey
    case 2: header.bitsPerPixel = depth * 3; break;  // RGB
    case 3: header.bitsPerPixel = depth; break;      // palette
    case 4: header.bitsPerPixel = depth * 2; break;  // grey and alpha
    case 6: header.bitsPerPixel = depth * 4; break;  // RGBA
    default: break;
  }
  // The resolution chunk comes before the picture data.
  qint64 at = 8;
  for (int records = 0; records < kMostRecordsBeforeHeader; ++records) {
    const QByteArray chunk = file.at(at, 8);
    if (chunk.size() < 8 || chunk.sliced(4) == QByteArrayView("IDAT") || chunk.sliced(4) == QByteArrayView("IEND")) {
      return;
    }
    const qint64 length = BigEndianAt(chunk, 0, 4);
    if (chunk.sliced(4) == QByteArrayView("pHYs") && length == 9) {
      const QByteArray phys = file.at(at + 8, 9);
      if (phys.size() == 9 && phys[8] == 1) {  // per metre
        header.dpiX = MetricDpi(BigEndianAt(phys, 0, 4));
        header.dpiY = MetricDpi(BigEndianAt(phys, 4, 4));
      }
      return;
    }
    at += 12 + length;
  }
}

void ReadWmf(QByteArrayView head, PictureHeader& header) {
  header.bitsPerPixel = 24;
  if (LittleEndianAt(head, 0, 4) != 0x9AC6CDD7u) return;  // no placeable header: no extent
  const auto left = static_cast<int16_t>(LittleEndianAt(head, 6, 2));
  const auto top = static_cast<int16_t>(LittleEndianAt(head, 8, 2));
  const auto right = static_cast<int16_t>(LittleEndianAt(head, 10, 2));
  const auto bottom = static_cast<int16_t>(LittleEndianAt(head, 12, 2));
  header.size = QSize(std::abs(right - left), std::abs(bottom - top));
  header.dpiX = header.dpiY = LittleEndianAt(head, 14, 2);
}

// The header read from the file's beginning.
PictureHeader HeaderOf(HeaderBytes& bytes) {
  PictureHeader header;
  const QByteArray head = bytes.at(0, kHeadBytes);
  header.type = PictureTypeOf(head);
  switch (header.type) {
    case PictureFileType::kBmp: ReadBmp(head, header); break;
    case PictureFileType::kPcx: ReadPcx(head, header); break;
    case PictureFileType::kGif: ReadGif(bytes, head, header); break;
    case PictureFileType::kJpeg: ReadJpeg(bytes, header); break;
    case PictureFileType::kPng: ReadPng(bytes, head, header); break;
    case PictureFileType::kWmf: ReadWmf(head, header); break;
    case PictureFileType::kUnknown: break;
  }
  switch (header.type) {
    case PictureFileType::kPcx: header.pixelsPerByte = kPcxPixelsPerByte; break;
    case PictureFileType::kGif: header.pixelsPerByte = kGifPixelsPerByte; break;
    case PictureFileType::kJpeg: header.pixelsPerByte = kJpegPixelsPerByte; break;
    case PictureFileType::kPng: header.pixelsPerByte = kPngPixelsPerByte; break;
    default: break;
  }
  header.decodedSize = header.decodedSize.expandedTo(header.size);
  return header;
}

}  // namespace

PictureFileType PictureTypeOf(QByteArrayView head) {
  const auto byte = [&](qsizetype i) { return i < head.size() ? static_cast<uint8_t>(head[i]) : -1; };
  if (head.startsWith(QByteArrayView("BM")) && head.size() >= 30) return PictureFileType::kBmp;
  if (byte(0) == 0xFF && byte(1) == 0xD8 && byte(2) == 0xFF) return PictureFileType::kJpeg;
  if (head.startsWith(QByteArrayView("\x89PNG\r\n\x1A\n", 8)) && head.size() >= 26) return PictureFileType::kPng;
  if ((head.startsWith(QByteArrayView("GIF87a")) || head.startsWith(QByteArrayView("GIF89a"))) && head.size() >= 13) {
    return PictureFileType::kGif;
  }
  if (LittleEndianAt(head, 0, 4) == 0x9AC6CDD7u && head.size() >= 22) return PictureFileType::kWmf;
  // A metafile without the placeable header: type 1 (memory) or 2 (disk), nine-word header.
  if ((byte(0) == 1 || byte(0) == 2) && byte(1) == 0 && byte(2) == 9 && byte(3) == 0 &&
      (byte(5) == 1 || byte(5) == 3) && byte(4) == 0) {
    return PictureFileType::kWmf;
  }
  // PCX has only a weak signature: its version, encoding, bit and plane counts must all fit.
  const int version = byte(1);
  const int bits = byte(3);
  const int planes = byte(65);
  if (byte(0) == 0x0A && (version == 0 || (version >= 2 && version <= 5)) && (byte(2) == 0 || byte(2) == 1) &&
      (bits == 1 || bits == 2 || bits == 4 || bits == 8) && planes >= 1 && planes <= 4) {
    return PictureFileType::kPcx;
  }
  return PictureFileType::kUnknown;
}

PictureHeader ReadPictureHeader(const QString& path) {
  QFile file(path);
  if (!OpenRegularFile(file) || file.size() > kMaxPictureFileBytes) return {};
  HeaderBytes bytes(file);
  return HeaderOf(bytes);
}

PictureHeader PictureHeaderOfBytes(QByteArrayView bytes) {
  HeaderBytes head(bytes);
  return HeaderOf(head);
}

bool PictureFitsFile(const PictureHeader& header, qint64 fileBytes) {
  if (header.type == PictureFileType::kWmf) return true;
  const QSize size = header.decodedSize;
  if (!PictureSizeAllowed(size)) return false;
  return double(size.width()) * size.height() <= header.pixelsPerByte * double(fileBytes);
}

int PictureBitsPerPixel(const QString& path) { return ReadPictureHeader(path).bitsPerPixel; }

PictureHeader PictureHeaderOf(const QImage& picture) {
  if (picture.isNull()) return {};
  return PictureHeaderOf(picture.size(), picture.depth(), picture.dotsPerMeterX(), picture.dotsPerMeterY());
}

PictureHeader PictureHeaderOf(QSize size, int depth, int dotsPerMetreX, int dotsPerMetreY) {
  PictureHeader header;
  if (size.isEmpty()) return header;
  header.type = PictureFileType::kPng;
  header.bitsPerPixel = depth;
  header.size = size;
  header.dpiX = MetricDpi(dotsPerMetreX);
  header.dpiY = MetricDpi(dotsPerMetreY);
  return header;
}

QSizeF PictureSizeTwips(const PictureHeader& header) {
  if (header.type == PictureFileType::kUnknown || header.size.isEmpty()) return {};
  const double perPixelX = header.dpiX > 0 ? kTwipsPerInch / header.dpiX : TwipsPerPixelX();
  const double perPixelY = header.dpiY > 0 ? kTwipsPerInch / header.dpiY : TwipsPerPixelY();
  return {header.size.width() * perPixelX, header.size.height() * perPixelY};
}

}  // namespace qlt
