#include "print/page_setup_host.h"
#include "platform/service_slot.h"

namespace qlt {

namespace {

NullPageSetupHost nullHost;
ServiceSlot<PageSetupHost> currentHost("pageSetupHost");

}  // namespace

PageSetupHost& CurrentPageSetupHost() { return currentHost.orFallback(nullHost); }

PageSetupHost* SetPageSetupHost(PageSetupHost* host) {
  return currentHost.replace(host);
}

}  // namespace qlt
