#pragma once
// The hidden picture box on which the bitmaps of two-dimensional symbols are drawn: lengths on
// it are twips and its pixels have the length of its resolution. By default it has the
// screen's resolution, as a picture box on the form has.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>

namespace qlt {

struct PictureSurface {
  float twipsPerPixelX = 15.0f;
  float twipsPerPixelY = 15.0f;
  QImage image;  // what the box shows; null until it is first sized
};

// The size in pixels the surface takes for width x height twips (whole pixels, at least one);
// an empty size when it cannot be had or is larger than a picture may be
// (platform/picture/picture_limits.h).
QSize PictureSurfaceSize(const PictureSurface& surface, double widthTwips, double heightTwips);

// Sizes the surface to width x height twips (PictureSurfaceSize) and clears it to white, its
// blank picture; false when that size cannot be had.
bool SizePictureSurface(PictureSurface& surface, double widthTwips, double heightTwips);

// The resolution the surface's pictures state, in dots per metre, for its pixel's length.
int PictureSurfaceDotsPerMetre(float twipsPerPixel);

// Clears the surface to white at its present size.
void ClearPictureSurface(PictureSurface& surface);

// Fills the box of w x h twips whose top-left corner is (x, y) twips. Its edges fall on the
// pixels nearest to them, so boxes that meet in twips meet on the surface.
void FillTwipsBox(const PictureSurface& surface, QPainter& painter, double x, double y, double w,
                  double h, const QColor& colour);

}  // namespace qlt
