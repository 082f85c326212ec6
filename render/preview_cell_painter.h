#pragma once
// How the preview window and the open dialog's thumbnail draw the parts of a label cell: as
// the printer's page draws them, on a picture at the screen's resolution. The picture's pixels
// are made zoom / 100 times as long in twips, so that the parts at 100 % land where they lie on
// the screen at the zoom and every part keeps the ink it prints with, scaled. Cells come from
// the walker in twips at the zoom. A part whose picture cannot be made draws nothing and the
// cell goes on; each cell may be outlined in blue dots.

#include <cstdint>
#include <optional>

#include "platform/drawing_surface.h"
#include "render/cell_walker.h"
#include "render/printer_cell_painter.h"

namespace qlt {

// Holds the current document's parts at 100 % and the hourglass for its lifetime; then gives
// the parts back their document's zoom and the pointer its shape.
class FullSizeParts {
 public:
  FullSizeParts();
  ~FullSizeParts();
  FullSizeParts(const FullSizeParts&) = delete;
  FullSizeParts& operator=(const FullSizeParts&) = delete;
};

// The length of the current printer's dot in twips; 0 when the printer cannot be asked.
float PrinterTwipsPerDot();

// A picture of `pixels` at the screen's resolution, its twips scaled from the zoom to 100 %.
DrawingSurface PreviewSurface(QSize pixels, int16_t zoom);

class PreviewCellPainter : public CellPainter {
 public:
  struct Options {
    int16_t zoom = 100;
    float printerTwipsPerDot = 0;  // the current printer's dot; 0: dots taken as pixels
    std::optional<QSize> outline;  // a cell's size in twips at the zoom, to outline each cell
  };

  PreviewCellPainter(DrawingSurface& surface, const Options& options);

  void beginCell(const LabelCell& cell) override;
  bool drawPart(int16_t n, const LabelCell& cell) override;
  bool drawInvertedPart(int16_t n, const LabelCell& cell) override;
  void endCell(const LabelCell& cell) override;

  // Whether a part could not be drawn since the painter was made.
  bool failed() const { return failed_; }

 private:
  // The cell with its corner in twips at 100 %.
  LabelCell atFullSize(const LabelCell& cell) const;
  void drawOutline(const LabelCell& cell);

  DrawingSurface& surface_;
  Options options_;
  PrinterCellPainter printer_;
  bool failed_ = false;
};

}  // namespace qlt
