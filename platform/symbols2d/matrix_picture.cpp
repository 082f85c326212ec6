#include "platform/symbols2d/matrix_picture.h"

#include <QPainter>
#include <algorithm>

namespace qlt {

QImage DrawModuleMatrix(const ModuleMatrix& matrix, int moduleDots, int quietZone,
                        const QColor& colour) {
  constexpr long long kLargestSide = 32767;
  const int zone = std::max(0, quietZone);
  if (matrix.isEmpty() || moduleDots <= 0) {
    return {};
  }
  const long long width = (static_cast<long long>(matrix.columns()) + 2LL * zone) * moduleDots;
  const long long height = (static_cast<long long>(matrix.rows()) + 2LL * zone) * moduleDots;
  if (width > kLargestSide || height > kLargestSide) {
    return {};
  }
  QImage picture(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
  if (picture.isNull()) {
    return {};
  }
  picture.fill(Qt::white);
  QPainter painter(&picture);
  for (int r = 0; r < matrix.rows(); ++r) {
    for (int c = 0; c < matrix.columns(); ++c) {
      if (matrix.isDark(r, c)) {
        painter.fillRect((c + zone) * moduleDots, (r + zone) * moduleDots, moduleDots, moduleDots,
                         colour);
      }
    }
  }
  return picture;
}

}  // namespace qlt
