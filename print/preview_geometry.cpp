#include "print/preview_geometry.h"

#include "core/vb_number.h"

namespace qlt {

namespace {

constexpr int32_t kViewMargin = 100;

double SheetAtZoom(int16_t z, double twips) {
  return static_cast<double>(static_cast<int64_t>(z) * ToInt32(twips)) / 100.0;
}

// The printable area comes in single precision; its product with the zoom is kept whole, so
// that the steps of the list scale it exactly.
double AreaAtZoom(int16_t z, double twips) { return static_cast<double>(static_cast<float>(twips)) * z / 100.0; }

}  // namespace

PreviewGeometry PreviewZoomGeometry(int16_t z, QSizeF pageTwips, QSizeF scaleTwips) {
  PreviewGeometry geometry;
  geometry.paper = QSizeF(SheetAtZoom(z, pageTwips.width()), SheetAtZoom(z, pageTwips.height()));
  geometry.layout = QSizeF(AreaAtZoom(z, scaleTwips.width()), AreaAtZoom(z, scaleTwips.height()));
  geometry.layoutAt = QPointF((geometry.paper.width() - geometry.layout.width()) / 2,
                              (geometry.paper.height() - geometry.layout.height()) / 2);
  geometry.virtualSize = geometry.paper + QSizeF(kViewMargin, kViewMargin);
  return geometry;
}

int32_t ScrollAtZoom(int32_t position, int16_t lastZoom, int16_t z) {
  const int16_t from = lastZoom == 0 ? int16_t{100} : lastZoom;
  return ToInt32(static_cast<double>(position) / from * z);
}

}  // namespace qlt
