#include "platform/print_system.h"
#include "platform/service_slot.h"

#include "platform/installed_print_system.h"

namespace qlt {

namespace {
ServiceSlot<PrintSystem> installed("printSystem");
}  // namespace

PrintSystem& CurrentPrintSystem() {
  if (auto* service = installed.get()) return *service;
  static InstalledPrintSystem machine;
  return machine;
}

PrintSystem* SetPrintSystem(PrintSystem* system) {
  return installed.replace(system);
}

}  // namespace qlt
