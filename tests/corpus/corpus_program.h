#pragma once
// The main of the corpus's programs: an offscreen application with the tests' services, running
// the program's work on the arguments after its name; a failure is said on the error output,
// named by the program, with exit code 1.

#include <QStringList>
#include <functional>

namespace qlt::test {

int RunCorpusProgram(int argc, char** argv, const char* name, const std::function<int(const QStringList&)>& work);

}  // namespace qlt::test
