#include "tests/support/pdf_checks.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

#include "tests/support/required_tools.h"

namespace qlt::test {

namespace {

// What `tool` says on its error stream, and why it failed when it did; its output is not kept.
QString ToolComplaints(const QString& tool, const QStringList& arguments) {
  if (const QString missing = MissingPrograms({tool}); !missing.isEmpty()) return missing;
  QProcess process;
  process.setStandardOutputFile(QProcess::nullDevice());
  process.start(tool, arguments);
  if (!process.waitForFinished(120000)) return QStringLiteral("%1 did not finish").arg(tool);
  QString complaints;
  for (const QString& line : QString::fromLocal8Bit(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts)) {
    complaints += QStringLiteral("%1: %2\n").arg(tool, line);
  }
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    complaints += QStringLiteral("%1 exited with %2\n").arg(tool).arg(process.exitCode());
  }
  return complaints;
}

}  // namespace

QString PdfReadingProblems(const QString& path) {
  // qpdf exits with 3 on warnings and 2 on errors, and writes both to its error stream.
  return ToolComplaints(QStringLiteral("qpdf"), {QStringLiteral("--check"), path}) +
         ToolComplaints(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}) +
         // A low resolution is enough: every drawing operator of every page is still read.
         ToolComplaints(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("18"), path});
}

void ExpectPdfReadsCleanly(const QString& path) {
  const QString problems = PdfReadingProblems(path);
  EXPECT_TRUE(problems.isEmpty()) << path.toStdString() << ":\n" << problems.toStdString();
}

}  // namespace qlt::test
