#include "core/part_controls.h"

#include <set>

#include "core/document_slots.h"
#include "core/part_control_arrays.h"
#include "core/parts_list.h"

namespace qlt {

namespace {

// The smallest index not used by a part of `kind` among all parts but the last of the list.
int16_t LowestFreeIndex(int16_t kind, int16_t PartsRec::*index) {
  const int16_t count = CountParts(DocNo);
  std::set<int16_t> used;
  for (int16_t n = 0; n < count - 1; ++n) {
    const PartsRec& part = Parts(DocNo, n);
    if (part.iKind == kind) used.insert(part.*index);
  }
  int16_t free = 0;
  while (used.count(free) != 0) ++free;
  return free;
}

}  // namespace

int16_t GetFreeImageNo() {
  if (CountImageParts() == 1) return 0;
  return LowestFreeIndex(PartKind::kImage, &PartsRec::iImageNo);
}

int16_t GetFreeOleNo() {
  if (CountOleParts() == 1) return 0;
  return LowestFreeIndex(PartKind::kOle, &PartsRec::iOleNo);
}

int16_t GetOlePartsNo(int16_t oleNo) {
  const int16_t count = CountParts(DocNo);
  for (int16_t n = 0; n < count; ++n) {
    const PartsRec& part = Parts(DocNo, n);
    if (part.iKind == PartKind::kOle && part.iOleNo == oleNo) return n;
  }
  return 0;
}

void LoadImageControls(PartControlArrays& window) {
  const int16_t needed = CountImageParts();
  for (int c = window.imageControlCount(); c <= needed - 1; ++c) window.loadImageControl(c);
}

void LoadOleControls(PartControlArrays& window) {
  const int16_t needed = CountOleParts();
  for (int c = window.oleControlCount(); c <= needed - 1; ++c) window.loadOleControl(c);
}

}  // namespace qlt
