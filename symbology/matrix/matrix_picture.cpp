#include "symbology/matrix/matrix_picture.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

#include "platform/picture/picture_limits.h"

namespace qlt {

QSize ModuleMatrixPictureSize(const ModuleMatrix& matrix, int moduleDots, int quietZone, QSize margin) {
  const int zone = std::max(0, quietZone);
  if (matrix.isEmpty() || moduleDots <= 0) {
    return {};
  }
  const long long width = (static_cast<long long>(matrix.columns()) + 2LL * zone) * moduleDots +
                          std::max(0, margin.width());
  const long long height = (static_cast<long long>(matrix.rows()) + 2LL * zone) * moduleDots +
                           std::max(0, margin.height());
  if (!PictureSizeAllowed(width, height)) return {};
  return QSize(static_cast<int>(width), static_cast<int>(height));
}

RunPicture ModuleMatrixRuns(const ModuleMatrix& matrix, int moduleDots, int quietZone, const QColor& colour,
                            QSize margin) {
  RunPicture runs;
  runs.size = ModuleMatrixPictureSize(matrix, moduleDots, quietZone, margin);
  if (runs.isNull()) return runs;
  // The colour as the picture shows it: blended over white as a painter blends it.
  QImage blended(1, 1, QImage::Format_RGB32);
  blended.fill(Qt::white);
  QPainter(&blended).fillRect(0, 0, 1, 1, colour);
  runs.colour = blended.pixel(0, 0);
  const int zone = std::max(0, quietZone);
  for (int r = 0; r < matrix.rows(); ++r) {
    RunPicture::Band band{(r + zone) * moduleDots, (r + zone + 1) * moduleDots, {}};
    for (int c = 0; c < matrix.columns(); ++c) {
      if (!matrix.isDark(r, c)) continue;
      const int left = (c + zone) * moduleDots;
      if (!band.runs.empty() && band.runs.back().end == left) {
        band.runs.back().end = left + moduleDots;
      } else {
        band.runs.push_back({left, left + moduleDots});
      }
    }
    if (!band.runs.empty()) runs.bands.push_back(std::move(band));
  }
  return runs;
}

QImage DrawModuleMatrix(const ModuleMatrix& matrix, int moduleDots, int quietZone,
                        const QColor& colour, QSize margin) {
  const QSize size = ModuleMatrixPictureSize(matrix, moduleDots, quietZone, margin);
  if (size.isEmpty()) {
    return {};
  }
  const int zone = std::max(0, quietZone);
  const long long width = size.width();
  QImage picture(size, QImage::Format_RGB32);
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
