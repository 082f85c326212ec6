#include "symbology/part_size_swap.h"

#include <utility>

namespace qlt {

void SwapPartSize(PartsRec& part) {
  std::swap(part.dSize_W, part.dSize_H);
  part.dPosi_X2 = part.dPosi_X + part.dSize_W;
  part.dPosi_Y2 = part.dPosi_Y + part.dSize_H;
  // The copies of the left and top edges keep whatever they held.
  part.dPrevPosi_X2 = part.dPosi_X2;
  part.dPrevPosi_Y2 = part.dPosi_Y2;
}

}  // namespace qlt
