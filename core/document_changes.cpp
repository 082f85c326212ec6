#include "core/document_changes.h"

#include "core/document.h"
#include "core/document_file_host.h"
#include "core/document_slots.h"

namespace qlt {

namespace {

bool IsDocumentSlot(int slot) { return slot >= 0 && slot < kDocumentSlots; }

// The windows around know a document by its slot; a document no slot holds has no window to
// tell, and the preview's slot is never marked.
void SetChanged(Document& doc, bool changed) {
  const int slot = SlotOfDocument(doc);
  if (slot != -1 && !IsDocumentSlot(slot)) return;
  if (doc.changed == changed) return;
  doc.changed = changed;
  CurrentDocumentFileHost().showChangedOf(doc, changed);
}

}  // namespace

bool DocumentChanged(const Document& doc) { return doc.changed; }

bool DocumentChanged(int16_t slot) { return IsDocumentSlot(slot) && DocumentChanged(SlotDocument(slot)); }

void MarkDocumentChanged(Document& doc) { SetChanged(doc, true); }

void MarkDocumentChanged(int16_t slot) {
  if (IsDocumentSlot(slot)) MarkDocumentChanged(SlotDocument(slot));
}

void MarkDocumentUnchanged(Document& doc) { SetChanged(doc, false); }

void MarkDocumentUnchanged(int16_t slot) {
  if (IsDocumentSlot(slot)) MarkDocumentUnchanged(SlotDocument(slot));
}

}  // namespace qlt
