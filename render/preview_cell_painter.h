#pragma once
// How the preview window and the open dialog's thumbnail draw the parts of a label cell: as
// the printer's page draws them, on a picture at the screen's resolution. The picture's pixels
// are made zoom / 100 times as long in twips, so that the parts at 100 % land where they lie on
// the screen at the zoom and every part keeps the ink it prints with, scaled. Cells come from
// the walker in twips at the zoom. A part whose picture cannot be made draws nothing and the
// cell goes on, and the painter keeps the description that names the first such part; each cell
// may be outlined in blue dots. Unlike the printer's page, the previews
// paint barcodes and 2D codes as their pictures (those the layout view shows, made from the
// cell's data, which also size the part for that label) stretched over the part (of a
// barcode's picture, the symbol's own extent), and dot-font texts as printed at the printer's
// resolution, so that bars, modules and dots keep their printed size at any zoom. A dot-font
// text of a numbered part on a page of more than one cell (the painter that outlines cells)
// takes the size of each cell's text. The previews also show OLE objects: the picture of each
// that its window held, copied over what lies below. A walk over whole labels holds each
// label's symbols to their bound together before any is made (symbol_cache.h): a label whose
// symbols would pass it draws none of them, and the description names the part that passes it.

#include <QRect>
#include <QSize>
#include <cstdint>
#include <optional>

#include "platform/drawing_surface.h"
#include "render/cell_walker.h"
#include "render/label_snapshot.h"
#include "render/printer_cell_painter.h"
#include "render/symbol_cache.h"

namespace qlt {

// A picture of `pixels` at the screen's resolution (of the snapshot), its twips scaled from the
// zoom to 100 %.
DrawingSurface PreviewSurface(const LabelSnapshot& snapshot, QSize pixels, int16_t zoom);

class PreviewCellPainter : public CellPainter {
 public:
  struct Options {
    int16_t zoom = 100;
    std::optional<QSize> outline;  // a cell's size in twips at the zoom, to outline each cell
    // Where the symbols made are kept: the caller's, which outlives the painter (a document
    // window's), or the painter's own when none is given.
    SymbolCache* symbols = nullptr;
    // Whether each cell is a whole label whose symbols are judged together as it begins; the
    // canvas, which draws parts one at a time, leaves the bound to its cache.
    bool wholeLabels = false;
  };

  PreviewCellPainter(DrawingSurface& surface, const LabelSnapshot& snapshot, const Options& options);
  PreviewCellPainter(const PreviewCellPainter&) = delete;
  PreviewCellPainter& operator=(const PreviewCellPainter&) = delete;

  void beginCell(const LabelCell& cell) override;
  bool drawPart(int16_t n, const LabelCell& cell) override;
  bool drawInvertedPart(int16_t n, const LabelCell& cell) override;
  void endCell(const LabelCell& cell) override;

  // Whether a part could not be drawn since the painter was made, and the description that
  // names the first such part.
  bool failed() const { return !error_.isEmpty(); }
  const QString& error() const { return error_; }
  // How many parts were left undrawn so far because their picture or symbol was refused.
  int refusals() const { return refusals_; }
  // The words of the last part left undrawn.
  const QString& lastRefusal() const { return lastRefusal_; }

 private:
  // The cell with its corner in twips at 100 %.
  LabelCell atFullSize(const LabelCell& cell) const;
  void drawOutline(const LabelCell& cell);
  // The part's rectangle in whole pixels; the cell at 100 %.
  QRect partRect(const PartsRec& part, const LabelCell& cell) const;
  // The barcode's picture ANDed over the part: false when the picture cannot be made.
  bool drawBarcode(int16_t n, const LabelCell& cell);
  // The dot-font text ANDed over the part: false when the printer cannot be asked.
  bool drawDotFontText(int16_t n, const LabelCell& cell);
  // The 2D code's screen picture ANDed over the part: false when it cannot be made.
  bool drawTwoD(int16_t n, const LabelCell& cell);
  // The OLE object's picture in the part's rectangle; nothing when its window held none.
  void drawOle(int16_t n, const LabelCell& cell);
  // Part n could not be drawn: `why` in the printer's words, else the picture's failure.
  void fail(const PartsRec& part, int16_t n, const QString& why = QString());
  // The part of the cell's label whose symbol's pictures, added to those of the symbols drawn
  // before it, would pass the bound; nothing when they all stay within it.
  std::optional<int16_t> partPassingTheBound(const LabelCell& cell);

  // Whether the one check of GS1 data refuses what the part's symbol would carry on the cell's
  // label: the part is left undrawn, and the first such refusal is the painter's error.
  bool gs1Refused(const PartsRec& part, int16_t n, const LabelCell& cell, const QString& data);

  DrawingSurface& surface_;
  const LabelSnapshot& snapshot_;
  Options options_;
  SymbolCache ownSymbols_;
  SymbolCache& symbols_;
  PrinterCellPainter printer_;
  QString error_;
  QString lastRefusal_;
  int refusals_ = 0;
  bool symbolsRefused_ = false;  // the cell's label asks more than the bound
};

}  // namespace qlt
