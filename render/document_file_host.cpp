#include "render/document_file_host.h"

#include "core/printer_query.h"
#include "platform/service_slot.h"

namespace qlt {

namespace {

NullDocumentFileHost nullHost;
ServiceSlot<DocumentFileHost> currentHost("documentFileHost");

}  // namespace

PrinterSetup DocumentFileHost::newDocumentPrinter() { return DefaultPrinter(); }

bool DocumentFileHost::isOpenInWindow(const Document&) { return true; }

DocumentFileHost& CurrentDocumentFileHost() { return currentHost.orFallback(nullHost); }

DocumentFileHost* SetDocumentFileHost(DocumentFileHost* host) {
  return currentHost.replace(host);
}

}  // namespace qlt
