#include "platform/large_image.h"

#include <cstdint>
#include <limits>
#include <new>

#include "platform/large_buffer.h"

namespace qlt {

namespace {

// What a picture's buffer needs to be given back: its address and size live in the picture's
// clean-up call.
struct LargeImageBuffer {
  void* pixels;
  std::size_t bytes;
};

void FreeLargeImageBuffer(void* info) {
  auto* buffer = static_cast<LargeImageBuffer*>(info);
  FreeLargeBuffer(buffer->pixels, buffer->bytes);
  delete buffer;
}

}  // namespace

QImage MakeLargeImage(QSize pixels, QImage::Format format) {
  if (pixels.isEmpty()) return QImage(pixels, format);
  // Colour tables and padded rows are left to QImage: the large pictures are 32 bits a pixel.
  if (QImage::toPixelFormat(format).bitsPerPixel() != 32) return QImage(pixels, format);
  const std::int64_t rowBytes = static_cast<std::int64_t>(pixels.width()) * 4;
  if (rowBytes > std::numeric_limits<int>::max()) return QImage(pixels, format);
  const std::int64_t bytes = rowBytes * pixels.height();  // below 2^62
  if (bytes < static_cast<std::int64_t>(kLargeBufferBytes)) return QImage(pixels, format);
  void* memory = AllocateLargeBuffer(static_cast<std::size_t>(bytes));
  if (memory == nullptr) return QImage();
  UseHugePages(memory, static_cast<std::size_t>(bytes));  // a picture is filled whole at once
  auto* buffer = new (std::nothrow) LargeImageBuffer{memory, static_cast<std::size_t>(bytes)};
  if (buffer == nullptr) {
    FreeLargeBuffer(memory, static_cast<std::size_t>(bytes));
    return QImage();
  }
  QImage image(static_cast<uchar*>(memory), pixels.width(), pixels.height(), static_cast<qsizetype>(rowBytes), format,
               FreeLargeImageBuffer, buffer);
  if (image.isNull()) FreeLargeImageBuffer(buffer);
  return image;
}

}  // namespace qlt
