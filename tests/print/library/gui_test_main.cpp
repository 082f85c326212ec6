// The main of the print library's tests: a QGuiApplication and no QApplication, so that a
// widget made anywhere in a print run would end the program.

#include <QGuiApplication>

#include "tests/support/test_run.h"

int main(int argc, char** argv) {
  qlt::test::PrepareTestProgram();
  QGuiApplication app(argc, argv);
  return qlt::test::RunTestProgram(argc, argv);
}
