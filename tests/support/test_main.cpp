// The main of every test program: the shipped font map, an offscreen application, the tests'
// services, GoogleTest.

#include <QApplication>
#include <gtest/gtest.h>

#include "platform/resources.h"
#include "tests/support/test_services.h"

int main(int argc, char** argv) {
  qlt::UseShippedFontConfig();
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  qlt::test::InstallTestServices();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
