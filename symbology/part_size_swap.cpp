#include "symbology/part_size_swap.h"

#include <utility>

#include "core/document.h"

namespace qlt {

void SwapPartsSize(Document& doc, int16_t n) { SwapPartSize(doc.part(n)); }

void SwapPartSize(PartsRec& part) {
  std::swap(part.dSize_W, part.dSize_H);
  part.dPosi_X2 = part.dPosi_X + part.dSize_W;
  part.dPosi_Y2 = part.dPosi_Y + part.dSize_H;
  // The copies of the left and top edges keep whatever they held.
  part.dPrevPosi_X2 = part.dPosi_X2;
  part.dPrevPosi_Y2 = part.dPosi_Y2;
}

}  // namespace qlt
