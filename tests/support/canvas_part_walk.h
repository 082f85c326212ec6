#pragma once
// The parts of label 1 drawn as a document window's canvas draws them: each on its own through
// the previews' painter, those in drawing order, then those in invert mode as such.

#include "render/label_snapshot.h"
#include "render/preview_cell_painter.h"

namespace qlt::test {

inline void DrawEachPartAlone(PreviewCellPainter& painter, const LabelSnapshot& snapshot) {
  LabelCell cell;
  cell.label = 1;
  cell.parts = snapshot.parts;
  for (const int16_t n : snapshot.order) {
    painter.beginCell(cell);
    painter.drawPart(n, cell);
    painter.endCell(cell);
  }
  for (const int16_t n : snapshot.inverted) {
    painter.beginCell(cell);
    painter.drawInvertedPart(n, cell);
    painter.endCell(cell);
  }
}

}  // namespace qlt::test
