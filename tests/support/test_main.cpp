// The main of every test program that shows widgets: an offscreen QApplication.

#include <QApplication>

#include "tests/support/test_run.h"

int main(int argc, char** argv) {
  qlt::test::PrepareTestProgram();
  QApplication app(argc, argv);
  return qlt::test::RunTestProgram(argc, argv);
}
