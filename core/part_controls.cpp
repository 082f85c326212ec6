#include "core/part_controls.h"

#include <set>

#include "core/document.h"
#include "core/part_control_arrays.h"
#include "core/parts_list.h"

namespace qlt {

namespace {

// The smallest index not used by a part of `kind` among the first `count` parts.
int16_t LowestFreeIndex(PartList parts, int16_t count, int16_t kind, int16_t PartsRec::*index) {
  std::set<int16_t> used;
  for (int16_t n = 0; n < count; ++n) {
    const PartsRec& part = parts[static_cast<std::size_t>(n)];
    if (part.iKind == kind) used.insert(part.*index);
  }
  int16_t free = 0;
  while (used.count(free) != 0) ++free;
  return free;
}

}  // namespace

int16_t GetFreeImageNo(const Document& doc) {
  if (CountImageParts(doc) == 1) return 0;
  return LowestFreeIndex(doc.partList(), static_cast<int16_t>(CountParts(doc.partList()) - 1), PartKind::kImage,
                         &PartsRec::iImageNo);
}

int16_t LowestFreeImageNo(PartList parts) {
  return LowestFreeIndex(parts, CountParts(parts), PartKind::kImage, &PartsRec::iImageNo);
}

int16_t GetFreeOleNo(const Document& doc) {
  if (CountOleParts(doc) == 1) return 0;
  return LowestFreeIndex(doc.partList(), static_cast<int16_t>(CountParts(doc.partList()) - 1), PartKind::kOle,
                         &PartsRec::iOleNo);
}

int16_t GetOlePartsNo(const Document& doc, int16_t oleNo) {
  const PartList parts = doc.partList();
  const int16_t count = CountParts(parts);
  for (int16_t n = 0; n < count; ++n) {
    const PartsRec& part = parts[static_cast<std::size_t>(n)];
    if (part.iKind == PartKind::kOle && part.iOleNo == oleNo) return n;
  }
  return 0;
}


void LoadImageControls(PartControlArrays& window, const Document& doc) {
  const int16_t needed = CountImageParts(doc);
  for (int c = window.imageControlCount(); c <= needed - 1; ++c) window.loadImageControl(c);
}

void LoadOleControls(PartControlArrays& window, const Document& doc) {
  const int16_t needed = CountOleParts(doc);
  for (int c = window.oleControlCount(); c <= needed - 1; ++c) window.loadOleControl(c);
}


}  // namespace qlt
