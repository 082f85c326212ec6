#include "render/cell_walker.h"

#include <limits>

namespace qlt {

CellGrid PageCellGrid(const PageInfo& page) {
  return {page.iLaNum_P,     page.iLaNum_L,     page.lPosition_L,   page.lPosition_T,
          page.lLabelSize_W, page.lLabelSize_H, page.lPosiSpace_LR, page.lPosiSpace_TB};
}

WalkResult WalkLabelCells(const LabelSnapshot& snapshot, const CellWalk& walk, CellPainter& painter) {
  const CellGrid& grid = walk.grid;
  const int64_t strideX = static_cast<int64_t>(grid.width) + grid.gapX;
  const int64_t strideY = static_cast<int64_t>(grid.height) + grid.gapY;
  int32_t label = walk.labelsBefore;
  for (int32_t row = 0; row < grid.rows; ++row) {
    for (int32_t column = 0; column < grid.columns; ++column) {
      if (label == std::numeric_limits<int32_t>::max()) return {WalkEnd::kStopped, label};
      ++label;
      const LabelRecords records(snapshot, label);
      const LabelCell cell{row,   column, static_cast<double>(grid.left + strideX * column),
                           static_cast<double>(grid.top + strideY * row), label, records.parts()};
      painter.beginCell(cell);
      for (const int16_t n : snapshot.order) {
        if (!painter.drawPart(n, cell)) return {WalkEnd::kStopped, label};
      }
      for (const int16_t n : snapshot.inverted) {
        if (!painter.drawInvertedPart(n, cell)) return {WalkEnd::kStopped, label};
      }
      painter.endCell(cell);
      if (walk.lastLabel > 0 && label >= walk.lastLabel) return {WalkEnd::kLabelCount, label};
    }
  }
  return {WalkEnd::kAllCells, label};
}

}  // namespace qlt
