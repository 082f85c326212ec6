#pragma once
// Where the preview window puts the sheet at a zoom, in twips: the sheet (PicPaper) at the
// origin of the scrolled view with the label layout (piclayout) drawn over the whole of it from
// its corner, as the printer places labels, the driver's printable area on it (what lies
// outside is not printed), and a scrolled view 100 twips larger than the sheet each way.

#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <cstdint>

namespace qlt {

struct PreviewGeometry {
  QSizeF paper;        // the sheet at the zoom
  QRectF printable;    // the driver's printable area on the sheet at the zoom
  QSizeF virtualSize;  // the scrolled view
};

// The sheet of the document's printer (`pageTwips` its page size as whole twips, `margins` the
// driver's unprintable margins) at zoom percent z: the sheet z x page / 100 (the product in
// whole numbers), the margins z x margin / 100.
PreviewGeometry PreviewZoomGeometry(int16_t z, QSizeF pageTwips, QMarginsF margins);

// A scroll position taken from zoom `lastZoom` (0 meaning 100) to zoom z, so that the same place
// of the sheet stays in view: to the nearest whole number, halves to even.
int32_t ScrollAtZoom(int32_t position, int16_t lastZoom, int16_t z);

}  // namespace qlt
