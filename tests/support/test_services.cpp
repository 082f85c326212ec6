#include "tests/support/test_services.h"

#include "core/document_load_hooks.h"
#include "services/program_services.h"

namespace qlt::test {

void InstallTestServices() {
  static WindowlessServices windowless;
  static DocumentLoadHooks dataAsWritten;
  ProgramServices services = windowless.set();
  services.documentLoadHooks = &dataAsWritten;
  InstallServices(services);
}

}  // namespace qlt::test
