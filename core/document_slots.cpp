#include "core/document_slots.h"

#include <algorithm>

#include "core/open_slot_documents.h"

namespace qlt {

void InitPartsTables() {
  Parts.keepFirstOnly();
  if (ClipParts.size() > 1) ClipParts.resize(1);
  if (PreviewParts.size() > 1) PreviewParts.resize(1);
}

void ResetDocumentSlots() {
  ResetSlotDocuments();
  ClipParts = {};
  PreviewParts = {};
}

int16_t GetFreeDocNo() {
  for (int16_t slot = 0; slot < kDocumentSlots; ++slot) {
    if (DocInUse[static_cast<std::size_t>(slot)] == 0) {
      DocInUse[static_cast<std::size_t>(slot)] = 1;
      return slot;
    }
  }
  return -1;
}

int16_t IsAnyDocFlag() {
  for (int16_t inUse : DocInUse) {
    if (inUse == 1) return -1;
  }
  return 0;
}

bool HasFreeDocumentSlot() {
  return std::any_of(DocInUse.begin(), DocInUse.end(), [](int16_t inUse) { return inUse == 0; });
}

bool IsOpenDocumentSlot(int16_t slot) {
  return slot >= 0 && slot < kDocumentSlots && DocInUse[static_cast<std::size_t>(slot)] == 1;
}

std::vector<Document*> OpenSlotDocuments() {
  std::vector<Document*> open;
  for (int16_t slot = 0; slot < kDocumentSlots; ++slot) {
    if (IsOpenDocumentSlot(slot)) open.push_back(&SlotDocument(slot));
  }
  return open;
}

}  // namespace qlt
