#include "print/preview_geometry.h"

#include "core/vb_number.h"

namespace qlt {

namespace {

constexpr int32_t kViewMargin = 100;

double SheetAtZoom(int16_t z, double twips) {
  return static_cast<double>(static_cast<int64_t>(z) * ToInt32(twips)) / 100.0;
}

}  // namespace

PreviewGeometry PreviewZoomGeometry(int16_t z, QSizeF pageTwips, QMarginsF margins) {
  PreviewGeometry geometry;
  geometry.paper = QSizeF(SheetAtZoom(z, pageTwips.width()), SheetAtZoom(z, pageTwips.height()));
  geometry.printable = QRectF(QPointF(0, 0), geometry.paper).marginsRemoved(margins * (z / 100.0));
  geometry.virtualSize = geometry.paper + QSizeF(kViewMargin, kViewMargin);
  return geometry;
}

int32_t ScrollAtZoom(int32_t position, int16_t lastZoom, int16_t z) {
  const int16_t from = lastZoom == 0 ? int16_t{100} : lastZoom;
  return ToInt32(static_cast<double>(position) / from * z);
}

}  // namespace qlt
