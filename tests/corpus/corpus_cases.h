#pragma once
// The corpus of stored documents that the tests print: the list of its cases
// (documents/cases.txt, one line a case: name, pages printed, printer resolution, how the symbol
// is read, what the case holds; fields separated by tabs) and the file of what each case printed
// (documents/<name>.symbols.txt beside documents/<name>.qlt).

#include <QString>
#include <vector>

#include "tests/corpus/printed_modules.h"

namespace qlt::test {

struct CorpusCase {
  QString name;
  int pages = 1;
  int dpi = 300;
  ModuleReading reading = ModuleReading::kBars;
  QString what;
};

// The folder of the corpus's documents in the source tree.
QString CorpusFolder();

// The cases of the list in the folder, in its order. Throws std::runtime_error naming the line
// when the list cannot be read or a line is not a case.
std::vector<CorpusCase> ReadCorpusCases(const QString& folder);

// The line of a case in the list.
QString CorpusCaseLine(const CorpusCase& c);

QString DocumentPath(const QString& folder, const CorpusCase& c);
QString SymbolsPath(const QString& folder, const CorpusCase& c);

}  // namespace qlt::test
