#pragma once
// A surface that text and dots are drawn on, as the drawing routines receive it: the painter
// that draws on it in whole device pixels, and its resolution as the length of one pixel in
// twips. The printer's page (a picture at the printer's resolution) and the screen's pictures
// are both device contexts; the printer also serves, without a painter, as the reference on
// which text is measured.

#include <QPainter>

namespace qlt {

struct DeviceContext {
  QPainter* painter = nullptr;  // none: the device only measures
  float twipsPerPixelX = 15.0f;
  float twipsPerPixelY = 15.0f;
};

// A printer of dpiX x dpiY dots per inch (1440 / dpi twips per pixel, in single precision).
DeviceContext PrinterContext(QPainter* painter, int dpiX, int dpiY);

}  // namespace qlt
