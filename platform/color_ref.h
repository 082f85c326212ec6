#pragma once
// Colours as the Windows programs stored them: a 32-bit value 0x00BBGGRR (red in the low byte).

#include <QColor>
#include <cstdint>

namespace qlt {

inline QColor ColorFromColorRef(int32_t colorRef) {
  const auto value = static_cast<uint32_t>(colorRef);
  return QColor(static_cast<int>(value & 0xFFU), static_cast<int>((value >> 8) & 0xFFU),
                static_cast<int>((value >> 16) & 0xFFU));
}

}  // namespace qlt
