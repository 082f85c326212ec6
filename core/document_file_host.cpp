#include "core/document_file_host.h"

#include "core/document_slots.h"
#include "core/globals.h"

namespace qlt {

namespace {

NullDocumentFileHost nullHost;
DocumentFileHost* currentHost = nullptr;

}  // namespace

void NullDocumentFileHost::newDocument() {
  const int16_t slot = GetFreeDocNo();
  if (slot >= 0) DocNo = slot;
}

DocumentFileHost& CurrentDocumentFileHost() { return currentHost != nullptr ? *currentHost : nullHost; }

DocumentFileHost* SetDocumentFileHost(DocumentFileHost* host) {
  DocumentFileHost* previous = currentHost;
  currentHost = host;
  return previous;
}

}  // namespace qlt
