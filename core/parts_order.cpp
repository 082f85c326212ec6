#include "core/parts_order.h"

#include <algorithm>
#include <vector>

#include "core/document.h"
#include "core/parts_list.h"

namespace qlt {

namespace {

// The lowest part number among the first `count` parts whose drawing order is `order`; -1 when
// none is.
int FirstWithOrder(const Document& doc, int count, int order) {
  for (int n = 0; n < count; ++n) {
    if (doc.part(n).iOrder == order) return n;
  }
  return -1;
}

bool IsOrderComplete(const Document& doc, int count) {
  std::vector<bool> seen(static_cast<std::size_t>(count), false);
  for (int n = 0; n < count; ++n) {
    const int order = doc.part(n).iOrder;
    if (order < 0 || order >= count || seen[static_cast<std::size_t>(order)]) return false;
    seen[static_cast<std::size_t>(order)] = true;
  }
  return true;
}

// A file may hold orders that no repair can rank (negative or shared numbers): the parts are
// then drawn in list order.
void UseListOrder(Document& doc, int count) {
  for (int n = 0; n < count; ++n) doc.part(n).iOrder = static_cast<int16_t>(n);
}

// Renumbers distinct non-negative orders to 0 to b-1, keeping their sequence.
void RenumberOrder(Document& doc) {
  const int count = CountParts(doc.partList());
  int highest = -1;
  for (int n = 0; n < count; ++n) highest = std::max<int>(highest, doc.part(n).iOrder);
  int gap = 0;
  bool complete = false;
  // Every found number takes the next free place; the walk ends once all parts were found,
  // and at the latest after the highest number present.
  for (int v = 0; v <= highest + 1; ++v) {
    const int found = FirstWithOrder(doc, count, v);
    if (found >= 0) doc.part(found).iOrder = static_cast<int16_t>(v - gap);
    if (v - gap == count) {
      complete = true;
      break;
    }
    if (found < 0) ++gap;
  }
  if (!complete) UseListOrder(doc, count);
}

}  // namespace

void PackParts(Document& doc, int16_t count) {
  const int limit = std::min<int>(count, doc.upperBound() + 1);
  int next = 0;  // where the search for the next surviving part starts
  for (int i = 0; i < limit; ++i) {
    if (doc.part(i).iKind != PartKind::kEmpty) continue;
    next = std::max(next, i);
    int j = next;
    while (j < limit && doc.part(j).iKind == PartKind::kEmpty) ++j;
    if (j < limit) {
      doc.part(i) = doc.part(j);
      doc.part(j) = BlankPartsRec;
      next = j + 1;
    }
  }
  RenumberOrder(doc);
}

int16_t FindOrderDup(const Document& doc, int16_t c) {
  const int count = CountParts(doc.partList());
  for (int v = 0; v <= count - 2; ++v) {
    int seen = 0;
    for (int n = 0; n < count; ++n) {
      if (doc.part(n).iOrder == v && ++seen == 2) return static_cast<int16_t>(n);
    }
  }
  for (int n = 0; n < count; ++n) {
    if (doc.part(n).iOrder > c) return static_cast<int16_t>(n);
  }
  return 0;
}

void SetPartsOrder(Document& doc) {
  const int count = CountParts(doc.partList());
  if (count <= 1) return;
  // Each round settles one number, so the walk ends after at most 2 * count rounds.
  int c = 0;
  while (true) {
    if (FirstWithOrder(doc, count, c) >= 0) {
      if (c == count - 1) break;
      ++c;
      continue;
    }
    doc.part(FindOrderDup(doc, static_cast<int16_t>(c))).iOrder = static_cast<int16_t>(c);
  }
  if (!IsOrderComplete(doc, count)) UseListOrder(doc, count);
}




}  // namespace qlt
