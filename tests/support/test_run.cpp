/*
 * The two halves of a test main: fonts and platform before the QApplication exists, services and
 * GoogleTest after it.
 */
#include "tests/support/test_run.h"

#include <QtGlobal>
#include <gtest/gtest.h>

#include "platform/resources.h"
#include "tests/support/test_services.h"

namespace qlt::test {

void PrepareTestProgram() {
  UseShippedFontConfig();
  // A platform already set in the environment is kept.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

int RunTestProgram(int& argc, char** argv) {
  InstallTestServices();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

}  // namespace qlt::test
