#pragma once
// The order in which the canvas draws the parts. Which parts an edit draws again:
// core/redraw_marks.h.

#include <cstdint>
#include <vector>

#include "core/parts_list.h"
#include "core/redraw_marks.h"

namespace qlt {

// Whether the part is drawn by inverting what lies under it: a box or circle in back mode 2.
bool IsInvertPart(const PartsRec& part);

// The parts of the list in the order they are drawn: by drawing order, then list position.
// Parts drawn by inverting are left out: they come after all others, in list order.
std::vector<int16_t> PartsInDrawingOrder(PartList parts);
std::vector<int16_t> InvertParts(PartList parts);

}  // namespace qlt
