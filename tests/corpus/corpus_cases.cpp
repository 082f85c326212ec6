#include "tests/corpus/corpus_cases.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <stdexcept>

namespace qlt::test {

namespace {

constexpr QStringView kBars = u"bars";
constexpr QStringView kMatrix = u"matrix";
constexpr int kFields = 5;

[[noreturn]] void Refuse(const QString& why) { throw std::runtime_error(why.toStdString()); }

}  // namespace

QString CorpusFolder() { return QStringLiteral(QUILLET_CORPUS_DOCUMENTS); }

std::vector<CorpusCase> ReadCorpusCases(const QString& folder) {
  QFile file(QDir(folder).filePath(QStringLiteral("cases.txt")));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) Refuse(QStringLiteral("cannot read ") + file.fileName());
  std::vector<CorpusCase> cases;
  int number = 0;
  for (const QByteArray& bytes : file.readAll().split('\n')) {
    ++number;
    const QString line = QString::fromUtf8(bytes);
    if (line.trimmed().isEmpty() || line.startsWith(u'#')) continue;
    const QStringList fields = line.split(u'\t');
    bool pagesRead = false;
    bool dpiRead = false;
    CorpusCase c;
    if (fields.size() == kFields) {
      c.name = fields[0];
      c.pages = fields[1].toInt(&pagesRead);
      c.dpi = fields[2].toInt(&dpiRead);
      c.reading = fields[3] == kMatrix ? ModuleReading::kMatrix : ModuleReading::kBars;
      c.what = fields[4];
    }
    if (!pagesRead || !dpiRead || c.pages < 1 || c.dpi < 1 || (fields[3] != kBars && fields[3] != kMatrix)) {
      Refuse(QStringLiteral("cases.txt line %1 is not a case: %2").arg(number).arg(line));
    }
    cases.push_back(c);
  }
  return cases;
}

QString CorpusCaseLine(const CorpusCase& c) {
  return QStringList{c.name, QString::number(c.pages), QString::number(c.dpi),
                     (c.reading == ModuleReading::kMatrix ? kMatrix : kBars).toString(), c.what}
      .join(u'\t');
}

QString DocumentPath(const QString& folder, const CorpusCase& c) {
  return QDir(folder).filePath(c.name + QStringLiteral(".qlt"));
}

QString SymbolsPath(const QString& folder, const CorpusCase& c) {
  return QDir(folder).filePath(c.name + QStringLiteral(".symbols.txt"));
}

}  // namespace qlt::test
