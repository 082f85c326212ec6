#include "core/widgets/window_placement.h"

#include <QWidget>

#include "core/startup_defaults.h"
#include "core/vb_number.h"
#include "platform/screen_metrics.h"

namespace qlt {

namespace {

int PixelsAcross(int32_t twips) { return ToInt32(static_cast<double>(twips) / TwipsPerPixelX()); }
int PixelsDown(int32_t twips) { return ToInt32(static_cast<double>(twips) / TwipsPerPixelY()); }

}  // namespace

void PlaceMainWindow(QWidget* window) {
  window->move(PixelsAcross(WindowMarginLeft), PixelsDown(WindowMarginTop));
  window->resize(PixelsAcross(WindowWidth), PixelsDown(WindowHeight));
}

void PlaceCtrlPalette(QWidget* palette) {
  palette->move(PixelsAcross(12 * WindowMarginLeft), PixelsDown(12 * WindowMarginTop));
}

void SizePreviewWindow(QWidget* window) {
  window->resize(PixelsAcross(WindowWidth), PixelsDown(WindowHeight));
}

}  // namespace qlt
