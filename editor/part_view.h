#pragma once
// How the canvas draws the parts of its document: through the same part painting as
// the print preview (the parts taken at 100 % and drawn at the document's zoom on the screen's
// pixels), so that what the canvas shows is what prints, with the text of text parts laid out
// as the layout view shows it (placeholders of variable data, the frame fitted to the text).
// Parts not printed are greyed, printed parts framed in the colour of their data mode.

#include <QString>
#include <cstdint>
#include <memory>

#include "core/parts_rec.h"
#include "platform/device_context.h"
#include "render/label_snapshot.h"
#include "render/preview_cell_painter.h"
#include "render/symbol_cache.h"

namespace qlt {

class Document;
class LayoutCanvas;

// The data a barcode or 2D code shows on the canvas: that of its data mode, an empty variable
// or linked text as zeros of its length (for a symbol of GS1 element strings, SSCCs of zeros:
// content/part_gs1_data.h).
QString CanvasBarText(const PartsRec& part);
QString CanvasBar2DText(const PartsRec& part);

// Sizes part n of the document anew where its picture is out of date: a barcode or 2D
// code whose data differs from that its size was taken from, from the symbol the canvas draws
// (made into or taken from the window's symbols), and a dot-font text without a picture or
// marked for one, from its picture. A barcode takes the human-readable font's defaults. Other
// parts are left, and a symbol that cannot be made leaves the part's size as it was.
void PreparePartPicture(Document& doc, int16_t n, SymbolCache& symbols);

// One drawing of parts on the canvas, from one copy of the document taken when it is made, its
// symbols from the window's: the parts must be prepared before.
class CanvasPartPainter {
 public:
  CanvasPartPainter(LayoutCanvas& canvas, Document& doc, SymbolCache& symbols);
  ~CanvasPartPainter();
  CanvasPartPainter(const CanvasPartPainter&) = delete;
  CanvasPartPainter& operator=(const CanvasPartPainter&) = delete;

  // Redraw1Parts: part n over what the canvas shows. Kinds 5, 9 and unknown kinds draw nothing.
  void draw(int16_t n);

 private:
  void drawGrey(int16_t n);
  LabelCell cell();

  LayoutCanvas& canvas_;
  Document& doc_;
  // The printer the texts are laid out for, asked once a drawing.
  DeviceContext printer_;
  LabelSnapshot snapshot_;
  std::unique_ptr<PreviewCellPainter> painter_;
};

}  // namespace qlt
