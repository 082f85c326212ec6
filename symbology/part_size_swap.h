#pragma once
// A part turned by a quarter turn takes its height as its width and its width as its height.

#include "core/parts_rec.h"

namespace qlt {

// Swaps dSize_W and dSize_H of the part's record (the record an edit stages for it) and moves
// the right and bottom edges (and their dPrevPosi_* copies) to fit; the left and top edges stay.
void SwapPartSize(PartsRec& part);

}  // namespace qlt
