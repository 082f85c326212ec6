#include "platform/symbols2d/matrix_picture.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

namespace qlt {

QImage DrawModuleMatrix(const ModuleMatrix& matrix, int moduleDots, int quietZone,
                        const QColor& colour, QSize margin) {
  constexpr long long kLargestSide = 32767;
  const int zone = std::max(0, quietZone);
  if (matrix.isEmpty() || moduleDots <= 0) {
    return {};
  }
  const long long width = (static_cast<long long>(matrix.columns()) + 2LL * zone) * moduleDots +
                          std::max(0, margin.width());
  const long long height = (static_cast<long long>(matrix.rows()) + 2LL * zone) * moduleDots +
                           std::max(0, margin.height());
  if (width > kLargestSide || height > kLargestSide) {
    return {};
  }
  QImage picture(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
  if (picture.isNull()) {
    return {};
  }
  picture.fill(Qt::white);
  if (colour.alpha() != 255) {
    // Blended over the white as a painter blends it.
    QPainter painter(&picture);
    for (int r = 0; r < matrix.rows(); ++r) {
      for (int c = 0; c < matrix.columns(); ++c) {
        if (matrix.isDark(r, c)) {
          painter.fillRect((c + zone) * moduleDots, (r + zone) * moduleDots, moduleDots, moduleDots, colour);
        }
      }
    }
    return picture;
  }
  // Opaque modules are written straight into the rows: a module row is drawn once and copied to
  // the rows below it.
  const QRgb dark = colour.rgba();
  const auto rowBytes = static_cast<std::size_t>(width) * sizeof(QRgb);
  for (int r = 0; r < matrix.rows(); ++r) {
    const int top = (r + zone) * moduleDots;
    auto* first = reinterpret_cast<QRgb*>(picture.scanLine(top));
    for (int c = 0; c < matrix.columns(); ++c) {
      if (matrix.isDark(r, c)) std::fill_n(first + (c + zone) * moduleDots, moduleDots, dark);
    }
    for (int y = 1; y < moduleDots; ++y) std::memcpy(picture.scanLine(top + y), first, rowBytes);
  }
  return picture;
}

}  // namespace qlt
