/*
 * Installs one windowless service set, a function-local static that lives until the program ends.
 */
#include "tests/support/test_services.h"

#include "services/program_services.h"

namespace qlt::test {

void InstallTestServices() {
  static WindowlessServices windowless;
  InstallServices(windowless.set());
}

}  // namespace qlt::test
