#include "print/page_setup_host.h"

namespace qlt {

namespace {

NullPageSetupHost nullHost;
PageSetupHost* currentHost = nullptr;

}  // namespace

PageSetupHost& CurrentPageSetupHost() { return currentHost != nullptr ? *currentHost : nullHost; }

PageSetupHost* SetPageSetupHost(PageSetupHost* host) {
  PageSetupHost* previous = currentHost;
  currentHost = host;
  return previous;
}

}  // namespace qlt
