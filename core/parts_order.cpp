#include "core/parts_order.h"

#include <algorithm>
#include <vector>

#include "core/document_slots.h"
#include "core/parts_list.h"

namespace qlt {

namespace {

// The lowest part number among the first `count` parts whose drawing order is `order`; -1 when
// none is.
int FirstWithOrder(int count, int order) {
  for (int n = 0; n < count; ++n) {
    if (Parts(DocNo, n).iOrder == order) return n;
  }
  return -1;
}

bool IsOrderComplete(int count) {
  std::vector<bool> seen(static_cast<std::size_t>(count), false);
  for (int n = 0; n < count; ++n) {
    const int order = Parts(DocNo, n).iOrder;
    if (order < 0 || order >= count || seen[static_cast<std::size_t>(order)]) return false;
    seen[static_cast<std::size_t>(order)] = true;
  }
  return true;
}

// A file may hold orders that no repair can rank (negative or shared numbers): the parts are
// then drawn in list order.
void UseListOrder(int count) {
  for (int n = 0; n < count; ++n) Parts(DocNo, n).iOrder = static_cast<int16_t>(n);
}

// Renumbers distinct non-negative orders to 0 to b-1, keeping their sequence.
void RenumberOrder() {
  const int count = CountParts(DocNo);
  int highest = -1;
  for (int n = 0; n < count; ++n) highest = std::max<int>(highest, Parts(DocNo, n).iOrder);
  int gap = 0;
  bool complete = false;
  // Every found number takes the next free place; the walk ends once all parts were found,
  // and at the latest after the highest number present.
  for (int v = 0; v <= highest + 1; ++v) {
    const int found = FirstWithOrder(count, v);
    if (found >= 0) Parts(DocNo, found).iOrder = static_cast<int16_t>(v - gap);
    if (v - gap == count) {
      complete = true;
      break;
    }
    if (found < 0) ++gap;
  }
  if (!complete) UseListOrder(count);
}

}  // namespace

void PackParts(int16_t count) {
  const int limit = std::min<int>(count, Parts.upperBound(DocNo) + 1);
  int next = 0;  // where the search for the next surviving part starts
  for (int i = 0; i < limit; ++i) {
    if (Parts(DocNo, i).iKind != PartKind::kEmpty) continue;
    next = std::max(next, i);
    int j = next;
    while (j < limit && Parts(DocNo, j).iKind == PartKind::kEmpty) ++j;
    if (j < limit) {
      Parts(DocNo, i) = Parts(DocNo, j);
      Parts(DocNo, j) = BlankPartsRec;
      next = j + 1;
    }
  }
  RenumberOrder();
}

int16_t FindOrderDup(int16_t c) {
  const int count = CountParts(DocNo);
  for (int v = 0; v <= count - 2; ++v) {
    int seen = 0;
    for (int n = 0; n < count; ++n) {
      if (Parts(DocNo, n).iOrder == v && ++seen == 2) return static_cast<int16_t>(n);
    }
  }
  for (int n = 0; n < count; ++n) {
    if (Parts(DocNo, n).iOrder > c) return static_cast<int16_t>(n);
  }
  return 0;
}

void SetPartsOrder() {
  const int count = CountParts(DocNo);
  if (count <= 1) return;
  // Each round settles one number, so the walk ends after at most 2 * count rounds.
  int c = 0;
  while (true) {
    if (FirstWithOrder(count, c) >= 0) {
      if (c == count - 1) break;
      ++c;
      continue;
    }
    Parts(DocNo, FindOrderDup(static_cast<int16_t>(c))).iOrder = static_cast<int16_t>(c);
  }
  if (!IsOrderComplete(count)) UseListOrder(count);
}

}  // namespace qlt
