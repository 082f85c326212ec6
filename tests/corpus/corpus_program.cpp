/*
 * Prepares the test program, makes the QApplication before installing the test services, and runs
 * the work on the arguments after the program's name; a std::exception it throws is printed,
 * prefixed by the given name, and exits with 1.
 */
#include "tests/corpus/corpus_program.h"

#include <QApplication>
#include <cstdio>
#include <exception>

#include "tests/support/test_run.h"
#include "tests/support/test_services.h"

namespace qlt::test {

int RunCorpusProgram(int argc, char** argv, const char* name, const std::function<int(const QStringList&)>& work) {
  PrepareTestProgram();
  QApplication app(argc, argv);
  InstallTestServices();
  try {
    return work(app.arguments().mid(1));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", name, e.what());
    return 1;
  }
}

}  // namespace qlt::test
