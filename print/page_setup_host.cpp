#include "print/page_setup_host.h"

#include "core/printer_query.h"
#include "platform/service_slot.h"

namespace qlt {

namespace {

NullPageSetupHost nullHost;
ServiceSlot<PageSetupHost> currentHost("pageSetupHost");

}  // namespace

PrinterSetup NullPageSetupHost::newDocumentPrinter() { return DefaultPrinter(); }

PageSetupHost& CurrentPageSetupHost() { return currentHost.orFallback(nullHost); }

PageSetupHost* SetPageSetupHost(PageSetupHost* host) {
  return currentHost.replace(host);
}

}  // namespace qlt
