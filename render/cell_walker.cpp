#include "render/cell_walker.h"

#include <algorithm>
#include <limits>

#include "content/linked_data.h"
#include "content/numbering.h"
#include "core/document_slots.h"
#include "core/parts_list.h"

namespace qlt {

namespace {

constexpr int16_t kInvertMode = 2;

// The boxes and ellipses in invert mode that are printed, in list order.
std::vector<int16_t> InvertedParts() {
  std::vector<int16_t> parts;
  const int16_t count = CountParts(DocNo);
  for (int16_t n = 0; n < count; ++n) {
    const PartsRec& part = Parts(DocNo, n);
    const bool shape = part.iKind == PartKind::kBox || part.iKind == PartKind::kCircle;
    if (shape && part.iNoPrint == 0 && part.iBackMode == kInvertMode) parts.push_back(n);
  }
  return parts;
}

}  // namespace

CellGrid PageCellGrid(const PageInfo& page) {
  return {page.iLaNum_P,     page.iLaNum_L,     page.lPosition_L,   page.lPosition_T,
          page.lLabelSize_W, page.lLabelSize_H, page.lPosiSpace_LR, page.lPosiSpace_TB};
}

std::vector<int16_t> DrawingOrder() {
  std::vector<int16_t> parts;
  const int16_t count = CountParts(DocNo);
  for (int16_t n = 0; n < count; ++n) {
    if (Parts(DocNo, n).iNoPrint == 0) parts.push_back(n);
  }
  std::stable_sort(parts.begin(), parts.end(),
                   [](int16_t a, int16_t b) { return Parts(DocNo, a).iOrder < Parts(DocNo, b).iOrder; });
  return parts;
}

WalkResult WalkLabelCells(const CellWalk& walk, CellPainter& painter) {
  const std::vector<int16_t> order = DrawingOrder();
  const std::vector<int16_t> inverted = InvertedParts();
  const CellGrid& grid = walk.grid;
  const int64_t strideX = static_cast<int64_t>(grid.width) + grid.gapX;
  const int64_t strideY = static_cast<int64_t>(grid.height) + grid.gapY;
  int32_t label = walk.labelsBefore;
  for (int32_t row = 0; row < grid.rows; ++row) {
    for (int32_t column = 0; column < grid.columns; ++column) {
      if (label == std::numeric_limits<int32_t>::max()) return {WalkEnd::kStopped, label};
      ++label;
      const LabelCell cell{row, column, static_cast<double>(grid.left + strideX * column),
                           static_cast<double>(grid.top + strideY * row), label};
      painter.beginCell(cell);
      AdvanceNumbering(label, 0);
      UpdateLinkedParts(LinkMode::kPrinting);
      for (const int16_t n : order) {
        if (!painter.drawPart(n, cell)) return {WalkEnd::kStopped, label};
      }
      for (const int16_t n : inverted) {
        if (!painter.drawInvertedPart(n, cell)) return {WalkEnd::kStopped, label};
      }
      painter.endCell(cell);
      if (walk.lastLabel > 0 && label >= walk.lastLabel) return {WalkEnd::kLabelCount, label};
    }
  }
  return {WalkEnd::kAllCells, label};
}

}  // namespace qlt
