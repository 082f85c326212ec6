#pragma once
// The corpus of stored documents that the tests print: the list of its cases
// (documents/cases.txt, one line a case: name, pages printed, printer resolution, how the symbol
// is read, what the case holds; fields separated by tabs), the data some cases are given at
// print time (documents/<name>.given.txt, one line a step: "PrintData" or "grid", the part's
// name and the data, separated by tabs) and the file of what each case printed
// (documents/<name>.symbols.txt beside documents/<name>.qlt).

#include <QByteArray>
#include <QString>
#include <vector>

#include "tests/corpus/printed_modules.h"

namespace qlt::test {

// Data given to a part at print time before the document prints: through the automation
// library's PrintData ("PrintData") or through the print window's grid and its checks ("grid").
struct GivenData {
  QString how;
  QString part;
  QString data;
};

struct CorpusCase {
  QString name;
  int pages = 1;
  int dpi = 300;
  ModuleReading reading = ModuleReading::kBars;
  QString what;
  std::vector<GivenData> given = {};
};

// The folder of the corpus's documents in the source tree.
QString CorpusFolder();

// The cases of the list in the folder, in its order, each with the data it is given. Throws
// std::runtime_error naming the line when the list or a file of given data cannot be read or a
// line is not a case or a step.
std::vector<CorpusCase> ReadCorpusCases(const QString& folder);

// The lines of a case's file of given data; empty when it is given none.
QByteArray GivenDataText(const CorpusCase& c);

// The line of a case in the list.
QString CorpusCaseLine(const CorpusCase& c);

QString DocumentPath(const QString& folder, const CorpusCase& c);
QString SymbolsPath(const QString& folder, const CorpusCase& c);
QString GivenPath(const QString& folder, const CorpusCase& c);

}  // namespace qlt::test
