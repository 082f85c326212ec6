#pragma once
// Variants of the C interface made in one expression, for the typed wrappers and for clients
// written in C++. A string variant only borrows the text it points at.

#include "server/qlt_server.h"

namespace qlt::server {

inline QltVariant MissingArg() { return QltVariant{.type = QLT_VT_MISSING, .value = {.i4 = 0}}; }
inline QltVariant I2Arg(int16_t value) { return QltVariant{.type = QLT_VT_I2, .value = {.i2 = value}}; }
inline QltVariant I4Arg(int32_t value) { return QltVariant{.type = QLT_VT_I4, .value = {.i4 = value}}; }
inline QltVariant R8Arg(double value) { return QltVariant{.type = QLT_VT_R8, .value = {.r8 = value}}; }
inline QltVariant BoolArg(bool value) {
  return QltVariant{.type = QLT_VT_BOOL, .value = {.boolean = static_cast<int16_t>(value ? -1 : 0)}};
}
inline QltVariant TextArg(const char* text) {
  return text == nullptr ? MissingArg() : QltVariant{.type = QLT_VT_STR, .value = {.str = const_cast<char*>(text)}};
}
inline QltVariant ObjectArg(QltObject* object) { return QltVariant{.type = QLT_VT_OBJECT, .value = {.object = object}}; }
inline QltVariant RasterArg(QltRaster* raster) { return QltVariant{.type = QLT_VT_RASTER, .value = {.raster = raster}}; }

// An optional argument: left out when the pointer is null.
template <typename T>
QltVariant OptionalArg(const T* value, QltVariant (*make)(T)) {
  return value == nullptr ? MissingArg() : make(*value);
}

}  // namespace qlt::server
