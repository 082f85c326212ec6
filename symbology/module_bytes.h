#pragma once
// The module bytes that the two-dimensional symbol libraries hand over: one byte per module, the
// character "1" for a dark module and any other byte for a light one. Dark modules take the
// symbol's colour and light modules are painted white, never skipped.

#include <QColor>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/color_ref.h"

namespace qlt {

inline bool IsDarkModule(char byte) { return byte == '1'; }

// The colour a module is painted in; colour is the symbol's, as 0x00BBGGRR.
inline QColor ModuleColour(bool dark, int32_t colour) {
  return dark ? ColorFromColorRef(colour) : QColor(Qt::white);
}

// Whether a buffer holds every module byte of a symbol of count modules (count > 0).
inline bool HoldsModules(std::span<const char> modules, long long count) {
  return count > 0 && static_cast<long long>(modules.size()) >= count;
}

}  // namespace qlt
