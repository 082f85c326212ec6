#pragma once
// How the printer's page draws the parts of its label cells, from the records of each cell's
// label. What the printer's own operations draw (lines, boxes, ellipses, QR codes) is placed
// through the scale origin, which holds the start offsets; what is drawn straight on the page's
// pixels (text, bars, DataMatrix and PDF417 modules, dot-font dots, GS1 DataBar and image
// pictures) gets the start offsets added. Every part is drawn in its own colours and line
// width; a box with rounded corners is a box in every respect but its corners. Symbols are
// made in memory, once for each new data of a part, and filled from their modules: a QR code
// as the runs of its printer picture, which is never made. On a vector page, the labels that need the
// pixels below their parts are drawn cell by cell on a raster of the cell, as on a raster
// page, which then goes onto the page (render/vector_drawing.h).

#include <QRect>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <optional>

#include "platform/drawing_surface.h"
#include "render/cell_walker.h"
#include "render/label_snapshot.h"
#include "render/symbol_cache.h"

namespace qlt {

class PrinterCellPainter : public CellPainter {
 public:
  // page: the printer's page; dx and dy: the start offsets in twips. twipsPerDot: the length
  // of one printer dot when the page is not at the printer's resolution (a preview), so that
  // line widths given in printer dots keep their printed length; 0 on the printer's own page.
  // symbols: where the symbols made are kept (the caller's, for more pages of the snapshot);
  // the painter's own when none is given.
  PrinterCellPainter(DrawingSurface& page, const LabelSnapshot& snapshot, double dx, double dy,
                     float twipsPerDot = 0, SymbolCache* symbols = nullptr);
  ~PrinterCellPainter() override;
  PrinterCellPainter(const PrinterCellPainter&) = delete;
  PrinterCellPainter& operator=(const PrinterCellPainter&) = delete;

  void beginCell(const LabelCell& cell) override;
  bool drawPart(int16_t n, const LabelCell& cell) override;
  bool drawInvertedPart(int16_t n, const LabelCell& cell) override;
  void endCell(const LabelCell& cell) override;

  // Why the last part that ended the walk could not be drawn.
  const QString& error() const { return error_; }

 private:
  void setScaleOrigin();
  // The page's pixels a cell's raster covers: every pixel its label's ink may reach.
  QRect cellWindow(const LabelCell& cell) const;
  // The cell's raster, when one is drawn on, goes onto the page.
  void endCellRaster();
  bool drawText(int16_t n, const LabelCell& cell);
  bool drawBarcode(int16_t n, const LabelCell& cell);
  bool drawImage(int16_t n, const LabelCell& cell);
  bool drawTwoD(int16_t n, const LabelCell& cell);
  void drawLine(int16_t n, const LabelCell& cell);
  void drawBox(int16_t n, const LabelCell& cell);
  void drawEllipse(int16_t n, const LabelCell& cell);
  // The part's rectangle moved by the start offsets, in whole pixels of the page.
  QRect pixelRect(const PartsRec& part, const LabelCell& cell) const;
  // The draw width of a box or ellipse: dots, or twips taken to whole dots and at least 1.
  int32_t shapeWidth(const PartsRec& part) const;
  // A line width in printer dots on this page: the dots themselves on the printer's page, else
  // their length in whole pixels and at least 1.
  int32_t dotWidth(double dots) const;
  void resetColours();
  bool fail(const PartsRec& part, int16_t n);
  // Whether the one check of GS1 data refuses what the part's symbol would carry on the cell's
  // label; the error then names the part, the label and why.
  bool gs1Refused(const PartsRec& part, int16_t n, const LabelCell& cell, const QString& data);

  DrawingSurface& page_;
  // What the parts are drawn on: the page, or the raster of the cell being drawn.
  DrawingSurface* surface_;
  const LabelSnapshot& snapshot_;
  // Where a label's ink may lie around its cell, when its cells are drawn as rasters.
  std::optional<QRectF> inkArea_;
  SymbolCache ownSymbols_;
  SymbolCache& symbols_;
  double dx_;
  double dy_;
  float twipsPerDot_;
  QString error_;
};

}  // namespace qlt
