/*
 * Checks a barcode or 2D part by building a snapshot of that part alone and having the printer
 * cell painter draw it on a one-pixel page at the printer's dot size.
 */
#include "render/part_drawing_check.h"

#include <QSize>

#include "platform/drawing_surface.h"
#include "platform/screen_metrics.h"
#include "render/cell_walker.h"
#include "render/label_snapshot.h"
#include "render/printer_cell_painter.h"

namespace qlt {

std::optional<QString> PartDrawingError(const PartsRec& part, int printerDpi) {
  if (part.iKind != PartKind::kBarcode && part.iKind != PartKind::kBar2D) return std::nullopt;
  LabelSnapshot snapshot;
  // The list ends with a blank record, as a snapshot's does, and the order prints part 0 only.
  snapshot.parts = {part, BlankPartsRec};
  snapshot.order = {0};
  snapshot.printerDpi = printerDpi;
  snapshot.screenTwipsPerPixelX = TwipsPerPixelX();
  snapshot.screenTwipsPerPixelY = TwipsPerPixelY();
  const float twipsPerDot = snapshot.printerTwipsPerDot();
  DrawingSurface page(QSize(1, 1), twipsPerDot, twipsPerDot);
  PrinterCellPainter painter(page, snapshot, 0, 0);
  LabelCell cell;
  cell.label = 1;
  cell.parts = snapshot.parts;
  // The painter's error is read only after drawing failed.
  if (painter.drawPart(0, cell)) return std::nullopt;
  return painter.error();
}

}  // namespace qlt
