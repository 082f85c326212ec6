#include "tests/support/pdf_pages.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

namespace qlt::test {

namespace {

QString RunTool(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

}  // namespace

int PdfPages(const QString& path) {
  const QRegularExpressionMatch match =
      QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)\\n")).match(RunTool(QStringLiteral("pdfinfo"), {path}));
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QImage PdfPage(const QString& path, int page, int dpi) {
  const QString prefix = path + QStringLiteral("-page");
  RunTool(QStringLiteral("pdftoppm"), {"-r", QString::number(dpi), "-f", QString::number(page), "-l",
                                       QString::number(page), "-png", "-singlefile", path, prefix});
  return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

}  // namespace qlt::test
