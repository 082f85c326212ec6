#include "core/document_file_host.h"
#include "platform/service_slot.h"

#include "core/document_slots.h"
#include "core/globals.h"

namespace qlt {

namespace {

NullDocumentFileHost nullHost;
ServiceSlot<DocumentFileHost> currentHost("documentFileHost");

}  // namespace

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
