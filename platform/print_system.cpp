#include "platform/print_system.h"

#include "platform/installed_print_system.h"

namespace qlt {

namespace {
PrintSystem* installed = nullptr;
}  // namespace

PrintSystem& CurrentPrintSystem() {
  if (installed != nullptr) return *installed;
  static InstalledPrintSystem machine;
  return machine;
}

PrintSystem* SetPrintSystem(PrintSystem* system) {
  PrintSystem* previous = installed;
  installed = system;
  return previous;
}

}  // namespace qlt
