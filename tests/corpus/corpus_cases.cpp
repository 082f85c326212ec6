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
constexpr int kGivenFields = 3;
const QString kPrintData = QStringLiteral("PrintData");
const QString kGrid = QStringLiteral("grid");

[[noreturn]] void Refuse(const QString& why) { throw std::runtime_error(why.toStdString()); }

// The steps of the case's file of given data, if it has one.
std::vector<GivenData> ReadGivenData(const QString& path) {
  QFile file(path);
  if (!file.exists()) return {};
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) Refuse(QStringLiteral("cannot read ") + path);
  std::vector<GivenData> given;
  int number = 0;
  for (const QByteArray& bytes : file.readAll().split('\n')) {
    ++number;
    const QString line = QString::fromUtf8(bytes);
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    const QStringList fields = line.split(u'\t');
    if (fields.size() != kGivenFields || (fields[0] != kPrintData && fields[0] != kGrid)) {
      Refuse(QStringLiteral("%1 line %2 is not a step: %3").arg(path).arg(number).arg(line));
    }
    given.push_back({fields[0], fields[1], fields[2]});
  }
  return given;
}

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
    c.given = ReadGivenData(GivenPath(folder, c));
    cases.push_back(c);
  }
  return cases;
}

QByteArray GivenDataText(const CorpusCase& c) {
  if (c.given.empty()) return {};
  QByteArray text =
      "# What the case is given at print time, in order: \"PrintData\" (the automation library's) or\n"
      "# \"grid\" (the print window's, with its checks), the part's name and the data, tab-separated.\n";
  for (const GivenData& step : c.given) text += QStringList{step.how, step.part, step.data}.join(u'\t').toUtf8() + '\n';
  return text;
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

QString GivenPath(const QString& folder, const CorpusCase& c) {
  return QDir(folder).filePath(c.name + QStringLiteral(".given.txt"));
}

}  // namespace qlt::test
