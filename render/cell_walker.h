#pragma once
// The walk over the label cells of a page that every renderer shares (the printer's page, the
// preview window and the open dialog's thumbnail): cells row by row and, within a row, column
// by column; each cell gives the next running label number and the snapshot's records with
// the numbered and linked data of that label, then draws its parts in two passes: every part
// in drawing order (iOrder, then its place in the list), then the boxes and ellipses in invert
// mode in list order. Parts marked not to print take part in neither pass. How a part is drawn
// is the renderer's: it paints the cells.

#include <cstdint>
#include <vector>

#include "core/page_info.h"
#include "core/parts_list.h"
#include "render/label_snapshot.h"

namespace qlt {

// Where the cells of a page lie, in twips at the renderer's scale.
struct CellGrid {
  int32_t rows = 1;
  int32_t columns = 1;
  int32_t left = 0;  // the first cell's top-left corner
  int32_t top = 0;
  int32_t width = 0;  // a label
  int32_t height = 0;
  int32_t gapX = 0;  // between two columns
  int32_t gapY = 0;  // between two rows
};

// The grid of the page record, at 100 %.
CellGrid PageCellGrid(const PageInfo& page);

struct LabelCell {
  int32_t row = 0;
  int32_t column = 0;
  double x = 0;  // the cell's top-left corner
  double y = 0;
  int32_t label = 0;  // its running label number
  PartList parts;     // the records of its label
};

class CellPainter {
 public:
  virtual ~CellPainter() = default;
  // Before its parts are drawn.
  virtual void beginCell(const LabelCell&) {}
  // Pass 1: part n in drawing order. False ends the walk at once.
  virtual bool drawPart(int16_t n, const LabelCell& cell) = 0;
  // Pass 2: part n, a box or ellipse in invert mode. False ends the walk at once.
  virtual bool drawInvertedPart(int16_t n, const LabelCell& cell) = 0;
  // After both passes.
  virtual void endCell(const LabelCell&) {}
};

struct CellWalk {
  CellGrid grid;
  int32_t labelsBefore = 0;  // the first cell takes the label after it
  int32_t lastLabel = 0;     // when above 0, the walk ends after the cell of that label or a later one
};

enum class WalkEnd {
  kAllCells,    // every cell was drawn
  kLabelCount,  // the cell of the last label was drawn
  kStopped,     // the painter ended the walk, or the label number would pass 2147483647
};

struct WalkResult {
  WalkEnd end = WalkEnd::kAllCells;
  int32_t label = 0;  // the label number of the last cell begun; labelsBefore when none was
};

// Walks the cells of the snapshot.
WalkResult WalkLabelCells(const LabelSnapshot& snapshot, const CellWalk& walk, CellPainter& painter);

}  // namespace qlt
