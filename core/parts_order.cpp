#include "core/parts_order.h"

#include <algorithm>
#include <vector>

#include "core/parts_list.h"

namespace qlt {

namespace {

const PartsRec& At(PartList parts, int n) { return parts[static_cast<std::size_t>(n)]; }
PartsRec& At(PartsCopy parts, int n) { return parts[static_cast<std::size_t>(n)]; }

// The lowest part number among the first `count` parts whose drawing order is `order`; -1 when
// none is.
int FirstWithOrder(PartList parts, int count, int order) {
  for (int n = 0; n < count; ++n) {
    if (At(parts, n).iOrder == order) return n;
  }
  return -1;
}

bool IsOrderComplete(PartList parts, int count) {
  std::vector<bool> seen(static_cast<std::size_t>(count), false);
  for (int n = 0; n < count; ++n) {
    const int order = At(parts, n).iOrder;
    if (order < 0 || order >= count || seen[static_cast<std::size_t>(order)]) return false;
    seen[static_cast<std::size_t>(order)] = true;
  }
  return true;
}

// A file may hold orders that no repair can rank (negative or shared numbers): the parts are
// then drawn in list order.
void UseListOrder(PartsCopy parts, int count) {
  for (int n = 0; n < count; ++n) At(parts, n).iOrder = static_cast<int16_t>(n);
}

// Renumbers distinct non-negative orders to 0 to b-1, keeping their sequence.
void RenumberOrder(PartsCopy parts) {
  const int count = CountParts(parts);
  int highest = -1;
  for (int n = 0; n < count; ++n) highest = std::max<int>(highest, At(parts, n).iOrder);
  int gap = 0;
  bool complete = false;
  // Every found number takes the next free place; the walk ends once all parts were found,
  // and at the latest after the highest number present.
  for (int v = 0; v <= highest + 1; ++v) {
    const int found = FirstWithOrder(parts, count, v);
    if (found >= 0) At(parts, found).iOrder = static_cast<int16_t>(v - gap);
    if (v - gap == count) {
      complete = true;
      break;
    }
    if (found < 0) ++gap;
  }
  if (!complete) UseListOrder(parts, count);
}

}  // namespace

void PackParts(PartsCopy parts, int16_t count) {
  const int limit = std::min<int>(count, static_cast<int>(parts.size()));
  int next = 0;  // where the search for the next surviving part starts
  for (int i = 0; i < limit; ++i) {
    if (At(parts, i).iKind != PartKind::kEmpty) continue;
    next = std::max(next, i);
    int j = next;
    while (j < limit && At(parts, j).iKind == PartKind::kEmpty) ++j;
    if (j < limit) {
      At(parts, i) = At(parts, j);
      At(parts, j) = BlankPartsRec;
      next = j + 1;
    }
  }
  RenumberOrder(parts);
}

int16_t FindOrderDup(PartList parts, int16_t c) {
  const int count = CountParts(parts);
  for (int v = 0; v <= count - 2; ++v) {
    int seen = 0;
    for (int n = 0; n < count; ++n) {
      if (At(parts, n).iOrder == v && ++seen == 2) return static_cast<int16_t>(n);
    }
  }
  for (int n = 0; n < count; ++n) {
    if (At(parts, n).iOrder > c) return static_cast<int16_t>(n);
  }
  return 0;
}

void SetPartsOrder(PartsCopy parts) {
  const int count = CountParts(parts);
  if (count <= 1) return;
  // Each round settles one number, so the walk ends after at most 2 * count rounds.
  int c = 0;
  while (true) {
    if (FirstWithOrder(parts, count, c) >= 0) {
      if (c == count - 1) break;
      ++c;
      continue;
    }
    At(parts, FindOrderDup(parts, static_cast<int16_t>(c))).iOrder = static_cast<int16_t>(c);
  }
  if (!IsOrderComplete(parts, count)) UseListOrder(parts, count);
}




}  // namespace qlt
