// The stored documents of the corpus print the symbols recorded beside them: every case's pages
// drawn as a print run draws them, read back module by module and by a symbol reader, equal the
// text of documents/<name>.symbols.txt. A change of what a document prints fails here until the
// same commit records the new output (scripts/record_corpus.sh) and names the fault it mends.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>

#include "tests/corpus/corpus_cases.h"
#include "tests/corpus/corpus_printing.h"
#include "tests/corpus/printed_symbols_text.h"

namespace qlt::test {
namespace {

QString FileText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("(no file %1)").arg(path);
  return QString::fromUtf8(file.readAll());
}

TEST(CorpusTest, EveryDocumentPrintsTheSymbolsRecordedBesideIt) {
  const QString folder = CorpusFolder();
  const std::vector<CorpusCase> cases = ReadCorpusCases(folder);
  ASSERT_FALSE(cases.empty());
  std::vector<PrintedCase> printed;
  {
    CorpusPrinter printer;
    for (const CorpusCase& c : cases) printed.push_back(printer.print(c, DocumentPath(folder, c)));
  }
  const std::vector<DecodedPages> decoded = DecodePrintedPages(printed);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(PrintedSymbolsText(cases[i], printed[i], decoded[i]), FileText(SymbolsPath(folder, cases[i])))
        << "case " << i + 1 << ": " << cases[i].name.toStdString();
  }
}

// Every document of the folder is a case and every case has its document and its record (and
// every file of given data a case), so that none is left out of the comparison unseen.
TEST(CorpusTest, TheListNamesEveryDocumentOnce) {
  const QString folder = CorpusFolder();
  QSet<QString> listed;
  for (const CorpusCase& c : ReadCorpusCases(folder)) {
    EXPECT_FALSE(listed.contains(c.name)) << c.name.toStdString() << " is listed twice";
    listed.insert(c.name);
    EXPECT_TRUE(QFile::exists(DocumentPath(folder, c))) << c.name.toStdString();
    EXPECT_TRUE(QFile::exists(SymbolsPath(folder, c))) << c.name.toStdString();
  }
  const QDir dir(folder);
  for (const QString& file : dir.entryList({QStringLiteral("*.qlt")}, QDir::Files)) {
    EXPECT_TRUE(listed.contains(file.chopped(4))) << file.toStdString() << " is not in cases.txt";
  }
  for (const QString& file : dir.entryList({QStringLiteral("*.symbols.txt")}, QDir::Files)) {
    EXPECT_TRUE(listed.contains(file.chopped(12))) << file.toStdString() << " is not in cases.txt";
  }
  for (const QString& file : dir.entryList({QStringLiteral("*.given.txt")}, QDir::Files)) {
    EXPECT_TRUE(listed.contains(file.chopped(10))) << file.toStdString() << " is not in cases.txt";
  }
}

}  // namespace
}  // namespace qlt::test
