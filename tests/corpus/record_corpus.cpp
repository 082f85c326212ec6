// Records what the corpus's documents print, into documents/<name>.symbols.txt beside each:
//
//   record_corpus [--pages-from FOLDER] [NAME...]
//
// Without names every case of documents/cases.txt is recorded. The pages are those this build
// prints, or, with --pages-from, those another build of the program printed into FOLDER as
// <name>.page<N>.png (N from 1), with <name>.stopped.txt holding why its print stopped when it
// did, and <name>.given.txt the answers to the data the case is given, one a line, when it is
// given any: so an older commit's output is recorded with the same reading of its pages.

#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <stdexcept>

#include "tests/corpus/corpus_cases.h"
#include "tests/corpus/corpus_printing.h"
#include "tests/corpus/corpus_program.h"
#include "tests/corpus/printed_symbols_text.h"

namespace {

using namespace qlt::test;

PrintedCase PagesFrom(const QDir& folder, const CorpusCase& c) {
  PrintedCase printed;
  for (int page = 1;; ++page) {
    const QImage image(folder.filePath(QStringLiteral("%1.page%2.png").arg(c.name).arg(page)));
    if (image.isNull()) break;
    printed.pages.push_back(image);
  }
  QFile stopped(folder.filePath(c.name + QStringLiteral(".stopped.txt")));
  if (stopped.open(QIODevice::ReadOnly)) printed.error = QString::fromUtf8(stopped.readAll()).trimmed();
  QFile given(folder.filePath(c.name + QStringLiteral(".given.txt")));
  if (given.open(QIODevice::ReadOnly)) printed.given = QString::fromUtf8(given.readAll()).split(u'\n', Qt::SkipEmptyParts);
  if (printed.pages.empty() && printed.error.isEmpty()) {
    throw std::runtime_error("no pages of " + c.name.toStdString() + " in " + folder.path().toStdString());
  }
  return printed;
}

int Record(const QStringList& arguments) {
  QString pagesFrom;
  QStringList names;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == u"--pages-from" && i + 1 < arguments.size()) {
      pagesFrom = arguments[++i];
    } else {
      names << arguments[i];
    }
  }
  const QString folder = CorpusFolder();
  std::vector<CorpusCase> cases;
  for (const CorpusCase& c : ReadCorpusCases(folder)) {
    if (names.isEmpty() || names.contains(c.name)) cases.push_back(c);
  }
  if (cases.empty()) throw std::runtime_error("no case of that name in cases.txt");
  std::vector<PrintedCase> printed;
  if (pagesFrom.isEmpty()) {
    CorpusPrinter printer;
    for (const CorpusCase& c : cases) printed.push_back(printer.print(c, DocumentPath(folder, c)));
  } else {
    for (const CorpusCase& c : cases) printed.push_back(PagesFrom(QDir(pagesFrom), c));
  }
  const std::vector<DecodedPages> decoded = DecodePrintedPages(printed);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    QFile file(SymbolsPath(folder, cases[i]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(PrintedSymbolsText(cases[i], printed[i], decoded[i]).toUtf8()) < 0) {
      throw std::runtime_error("cannot write " + file.fileName().toStdString());
    }
    std::printf("%s\n", qPrintable(file.fileName()));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return RunCorpusProgram(argc, argv, "record_corpus", Record); }
