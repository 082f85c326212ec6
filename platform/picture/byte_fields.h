#pragma once
// Unsigned numbers in picture headers and metafile records, read from a byte view at any offset.
// Bytes past the end of the view read as 0, so a short header gives zeros, never a fault.

#include <QByteArrayView>
#include <cstdint>

namespace qlt {

inline uint32_t LittleEndianAt(QByteArrayView bytes, qsizetype at, int count) {
  uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) {
    value = (value << 8) | (at + i >= 0 && at + i < bytes.size() ? static_cast<uint8_t>(bytes[at + i]) : 0u);
  }
  return value;
}

inline uint32_t BigEndianAt(QByteArrayView bytes, qsizetype at, int count) {
  uint32_t value = 0;
  for (int i = 0; i < count; ++i) {
    value = (value << 8) | (at + i >= 0 && at + i < bytes.size() ? static_cast<uint8_t>(bytes[at + i]) : 0u);
  }
  return value;
}

}  // namespace qlt
