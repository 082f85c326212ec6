#pragma once
// Where the preview window puts the sheet and its printable area at a zoom, in twips: the
// sheet (PicPaper) at the origin of the scrolled view, the printable area (piclayout) centred
// on it rather than at the driver's offsets, and a scrolled view 100 twips larger than the
// sheet each way.

#include <QPointF>
#include <QSizeF>
#include <cstdint>

namespace qlt {

struct PreviewGeometry {
  QSizeF paper;        // the sheet at the zoom
  QSizeF layout;       // the printable area at the zoom
  QPointF layoutAt;    // the printable area's corner on the sheet
  QSizeF virtualSize;  // the scrolled view
};

// The sheet and printable area of the current printer (`pageTwips` its page size as whole
// twips, `scaleTwips` its printable area) at zoom percent z: the sheet z x page / 100 (the
// product in whole numbers), the area z x printable / 100 from its single-precision size.
PreviewGeometry PreviewZoomGeometry(int16_t z, QSizeF pageTwips, QSizeF scaleTwips);

// A scroll position taken from zoom `lastZoom` (0 meaning 100) to zoom z, so that the same place
// of the sheet stays in view: to the nearest whole number, halves to even.
int32_t ScrollAtZoom(int32_t position, int16_t lastZoom, int16_t z);

}  // namespace qlt
