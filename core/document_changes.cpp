#include "core/document_changes.h"

#include "core/document_file_host.h"
#include "core/document_slots.h"

namespace qlt {

namespace {

bool IsDocumentSlot(int16_t slot) { return slot >= 0 && slot < kDocumentSlots; }

void SetChanged(int16_t slot, bool changed) {
  if (!IsDocumentSlot(slot)) return;
  bool& mark = DocChanged[static_cast<std::size_t>(slot)];
  if (mark == changed) return;
  mark = changed;
  CurrentDocumentFileHost().showDocumentChanged(slot, changed);
}

}  // namespace

bool DocumentChanged(int16_t slot) { return IsDocumentSlot(slot) && DocChanged[static_cast<std::size_t>(slot)]; }

void MarkDocumentChanged(int16_t slot) { SetChanged(slot, true); }

void MarkDocumentUnchanged(int16_t slot) { SetChanged(slot, false); }

}  // namespace qlt
