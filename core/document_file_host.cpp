#include "core/document_file_host.h"
#include "platform/service_slot.h"

#include "core/document.h"
#include "core/document_slots.h"
#include "core/globals.h"

namespace qlt {

namespace {

NullDocumentFileHost nullHost;
ServiceSlot<DocumentFileHost> currentHost("documentFileHost");

}  // namespace

// The windows still know documents by their slot: a document no slot holds has none to tell.
void DocumentFileHost::setCaptionOf(Document& doc, const QString& title) {
  if (const int slot = SlotOfDocument(doc); slot >= 0) setDocumentCaption(static_cast<int16_t>(slot), title);
}

void DocumentFileHost::showChangedOf(Document& doc, bool changed) {
  if (const int slot = SlotOfDocument(doc); slot >= 0) showDocumentChanged(static_cast<int16_t>(slot), changed);
}

void DocumentFileHost::setPrinterStatusOf(Document& doc) {
  if (const int slot = SlotOfDocument(doc); slot >= 0) setPrinterStatus(static_cast<int16_t>(slot));
}

void DocumentFileHost::setPicSizeOf(Document& doc) {
  if (const int slot = SlotOfDocument(doc); slot >= 0) setPicSize(static_cast<int16_t>(slot));
}

// The form for hosts that still make the new document's slot the current one.
Document* DocumentFileHost::openNewDocument() {
  newDocument();
  return IsOpenDocumentSlot(DocNo) ? &CurrentDocument() : nullptr;
}

void NullDocumentFileHost::newDocument() {
  const int16_t slot = GetFreeDocNo();
  if (slot >= 0) DocNo = slot;
}

DocumentFileHost& CurrentDocumentFileHost() { return currentHost.orFallback(nullHost); }

PartControlArrays* SlotPictureWindow(int16_t slot) {
  DocumentFileHost& host = CurrentDocumentFileHost();
  return slot == kScratchSlot ? host.toolsFormControls() : host.activeWindowControls();
}

DocumentFileHost* SetDocumentFileHost(DocumentFileHost* host) {
  return currentHost.replace(host);
}

}  // namespace qlt
