/*
 * Splits a part list into two index lists for the canvas. Ordinary parts are sorted by their
 * drawing-order field; invert-drawn parts are kept in list order, so the caller can draw them last
 * over everything else.
 */
#include "editor/redraw_lists.h"

#include <algorithm>

#include "core/document.h"

namespace qlt {

namespace {

constexpr int16_t kInvertMode = 2;

}  // namespace

bool IsInvertPart(const PartsRec& part) {
  return (part.iKind == PartKind::kBox || part.iKind == PartKind::kCircle) && part.iBackMode == kInvertMode;
}

std::vector<int16_t> PartsInDrawingOrder(PartList parts) {
  std::vector<int16_t> order;
  const int16_t count = CountParts(parts);
  for (int16_t n = 0; n < count; ++n) {
    if (!IsInvertPart(PartAt(parts, n))) order.push_back(n);
  }
  // The stable sort keeps list position as the tie-break: parts 0, 1 and 2 with orders 5, 3 and 5
  // come out as 1, 0, 2.
  std::stable_sort(order.begin(), order.end(),
                   [parts](int16_t a, int16_t b) { return PartAt(parts, a).iOrder < PartAt(parts, b).iOrder; });
  return order;
}

std::vector<int16_t> InvertParts(PartList parts) {
  std::vector<int16_t> inverted;
  const int16_t count = CountParts(parts);
  for (int16_t n = 0; n < count; ++n) {
    if (IsInvertPart(PartAt(parts, n))) inverted.push_back(n);
  }
  return inverted;
}

}  // namespace qlt
