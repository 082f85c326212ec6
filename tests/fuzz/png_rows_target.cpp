// PNG files through our own row reader, at the sizes an image part asks for, and through the
// chunk filter that GraphicsMagick's coder reads behind.

#include <zlib.h>

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>

#include "platform/picture/byte_fields.h"
#include "platform/picture/png_chunks.h"
#include "platform/picture/png_reduced.h"
#include "tests/fuzz/fuzz_targets.h"

namespace qlt::fuzz {

namespace {

// Pictures larger than this are left alone: each run must stay quick, and the reader's memory
// grows with the picture asked for, which the limits of a real load keep in bounds.
constexpr int64_t kMostPixels = int64_t{1} << 20;

// The bytes with every chunk's check sum made right.
QByteArray WithRightCheckSums(QByteArrayView bytes) {
  QByteArray png = bytes.toByteArray();
  for (qsizetype at = 8; png.size() - at >= 12;) {
    const qsizetype length = BigEndianAt(png, at, 4);
    if (length > png.size() - at - 12) break;
    const auto* typeAndData = reinterpret_cast<const Bytef*>(png.constData() + at + 4);
    const uLong sum = crc32(0, typeAndData, static_cast<uInt>(length + 4));
    for (int i = 0; i < 4; ++i) png[at + 8 + length + i] = static_cast<char>(sum >> (24 - 8 * i));
    at += 12 + length;
  }
  return png;
}

}  // namespace

void PngRowsTarget(QByteArrayView bytes) {
  const QByteArray png = WithRightCheckSums(bytes);
  QByteArray kept = png;
  KeepDecodedPngChunks(kept);
  const int width = static_cast<int>(BigEndianAt(png, 16, 4) & 0x7FFFFFFF);
  const int height = static_cast<int>(BigEndianAt(png, 20, 4) & 0x7FFFFFFF);
  if (width <= 0 || height <= 0 || int64_t{width} * height > kMostPixels) return;
  const QList<QSize> sizes = {{width, height}, {(width + 1) / 2, (height + 1) / 2},
                              {std::max(1, width - 1), std::max(1, height - 1)}, {3, 2}};
  for (const QSize& size : sizes) {
    if (size.width() <= width && size.height() <= height) DecodeReducedPng(png, size);
  }
}

}  // namespace qlt::fuzz
