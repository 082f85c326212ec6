#include "platform/picture/png_chunks.h"

#include <QByteArrayView>
#include <cstring>

#include "platform/picture/byte_fields.h"
#include "platform/picture/picture_limits.h"

namespace qlt {

namespace {

constexpr qsizetype kSignatureBytes = 8;
// A chunk's length and type before its data, its check sum after.
constexpr qsizetype kChunkFrameBytes = 12;

// Whether the chunk type is ancillary: bit 5 of its first letter (a lower-case letter).
bool Ancillary(const QByteArray& type) { return (static_cast<uint8_t>(type[0]) & 0x20) != 0; }

}  // namespace

void KeepDecodedPngChunks(QByteArray& png) {
  if (png.size() < kSignatureBytes) return;
  char* bytes = png.data();
  qsizetype kept = kSignatureBytes;
  for (qsizetype at = kSignatureBytes; png.size() - at >= kChunkFrameBytes;) {
    const int64_t length = BigEndianAt(png, at, 4);
    const QByteArray type(bytes + at + 4, 4);  // a copy: the chunk may be moved over it
    const int64_t whole = kChunkFrameBytes + length;
    if (whole > png.size() - at) break;
    const bool pictureData = type == QByteArrayView("IDAT");
    const bool keep = !Ancillary(type) || type == QByteArrayView("tRNS");
    if (keep && !pictureData && length > kMaxPngChunkBytes) break;
    if (keep) {
      std::memmove(bytes + kept, bytes + at, static_cast<std::size_t>(whole));
      kept += whole;
    }
    at += whole;
    if (type == QByteArrayView("IEND")) break;
  }
  png.truncate(kept);
}

}  // namespace qlt
