#include "platform/picture/wmf_bitmap.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

#include "platform/picture/byte_fields.h"
#include "platform/picture/picture_limits.h"

namespace qlt {

namespace {

constexpr qsizetype kFileHeaderBytes = 14;
constexpr uint32_t kCoreHeaderBytes = 12;
constexpr uint32_t kInfoHeaderBytes = 40;
constexpr uint32_t kBitFields = 3;

void PutLe(QByteArray& b, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) b.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

QImage DibToImage(QByteArrayView dib, bool* bottomUp) {
  if (dib.size() < static_cast<qsizetype>(kCoreHeaderBytes)) return {};
  const uint32_t headerBytes = LittleEndianAt(dib, 0, 4);
  const bool infoHeader = headerBytes >= kInfoHeaderBytes && headerBytes <= static_cast<uint64_t>(dib.size());
  if (headerBytes != kCoreHeaderBytes && !infoHeader) return {};

  int64_t width = 0;
  int64_t height = 0;
  uint32_t bits = 0;
  uint32_t tableBytes = 0;
  if (headerBytes == kCoreHeaderBytes) {
    width = LittleEndianAt(dib, 4, 2);
    height = LittleEndianAt(dib, 6, 2);
    bits = LittleEndianAt(dib, 10, 2);
    tableBytes = bits <= 8 ? 3u << bits : 0;
  } else {
    width = static_cast<int32_t>(LittleEndianAt(dib, 4, 4));
    height = static_cast<int32_t>(LittleEndianAt(dib, 8, 4));
    bits = LittleEndianAt(dib, 14, 2);
    const uint32_t compression = LittleEndianAt(dib, 16, 4);
    const uint32_t used = LittleEndianAt(dib, 32, 4);
    if (bits <= 8) tableBytes = 4 * (used != 0 && used < (1u << bits) ? used : 1u << bits);
    if (compression == kBitFields && headerBytes == kInfoHeaderBytes) tableBytes += 12;
  }
  if (bottomUp != nullptr) *bottomUp = height > 0;
  if (!PictureSizeAllowed(width, std::abs(height))) return {};

  // Qt reads the bitmap once it has the file header that the record leaves out.
  const qsizetype pixelsAt = kFileHeaderBytes + headerBytes + tableBytes;
  QByteArray file("BM");
  PutLe(file, static_cast<uint32_t>(kFileHeaderBytes + dib.size()), 4);
  PutLe(file, 0, 4);
  PutLe(file, static_cast<uint32_t>(pixelsAt), 4);
  file.append(dib.data(), dib.size());
  return QImage::fromData(file, "BMP").convertToFormat(QImage::Format_RGB32);
}

std::optional<QByteArrayView> WmfRecordDib(uint16_t function, const WmfParams& params) {
  // A bit-block transfer without a bitmap has as many parameter words as the high byte of its
  // function says.
  const bool brushOnly = params.words() == function >> 8;
  switch (function) {
    case kWmfDibBitBlt:
      if (brushOnly) return std::nullopt;
      return params.bytesFrom(8);
    case kWmfDibStretchBlt:
      if (brushOnly) return std::nullopt;
      return params.bytesFrom(10);
    case kWmfStretchDib: return params.bytesFrom(11);
    case kWmfSetDibToDevice: return params.bytesFrom(9);
    case kWmfDibCreatePatternBrush: return params.bytesFrom(2);
    default: return std::nullopt;
  }
}

}  // namespace qlt
