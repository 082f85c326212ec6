#pragma once
// How the canvas draws the parts of the current document: through the same part painting as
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

namespace qlt {

class LayoutCanvas;

// The data a barcode or 2D code shows on the canvas: that of its data mode, an empty variable
// or linked text as zeros of its length.
QString CanvasBarText(const PartsRec& part);
QString CanvasBar2DText(const PartsRec& part);

// Makes the pictures of part n of the current document that are out of date again, which sizes
// the part: a barcode or 2D code whose data differs from that of its picture, a dot-font text
// without a picture or marked for it. Other parts are left.
void PreparePartPicture(int16_t n);

// One drawing of parts on the canvas, from one copy of the current document taken when it is
// made: the parts' pictures must be prepared before.
class CanvasPartPainter {
 public:
  explicit CanvasPartPainter(LayoutCanvas& canvas);
  ~CanvasPartPainter();
  CanvasPartPainter(const CanvasPartPainter&) = delete;
  CanvasPartPainter& operator=(const CanvasPartPainter&) = delete;

  // Redraw1Parts: part n over what the canvas shows. Kinds 5, 9 and unknown kinds draw nothing.
  void draw(int16_t n);

 private:
  void drawGrey(int16_t n);
  LabelCell cell();

  LayoutCanvas& canvas_;
  // The printer the texts are laid out for, asked once a drawing.
  DeviceContext printer_;
  LabelSnapshot snapshot_;
  std::unique_ptr<PreviewCellPainter> painter_;
};

}  // namespace qlt
