#include "tests/support/pdf_pages.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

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

std::optional<QRectF> PdfMediaBox(const QString& path, int page) {
  const QString info = RunTool(QStringLiteral("pdfinfo"), {"-box", "-f", QString::number(page), "-l",
                                                           QString::number(page), path});
  static const QRegularExpression kBox(QStringLiteral("MediaBox:\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)"));
  const QRegularExpressionMatch match = kBox.match(info);
  if (!match.hasMatch()) return std::nullopt;
  const QPointF low(match.captured(1).toDouble(), match.captured(2).toDouble());
  const QPointF high(match.captured(3).toDouble(), match.captured(4).toDouble());
  return QRectF(low, high);
}

QImage PdfPage(const QString& path, int page, int dpi, Smoothing smoothing) {
  const QString prefix = path + QStringLiteral("-page");
  QStringList arguments{"-r", QString::number(dpi), "-f", QString::number(page), "-l", QString::number(page)};
  if (smoothing == Smoothing::kOff) arguments << "-aa" << "no" << "-aaVector" << "no";
  RunTool(QStringLiteral("pdftoppm"), arguments << "-png" << "-singlefile" << path << prefix);
  return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

QImage GhostscriptPage(const QString& path, int page, int dpi, Smoothing smoothing) {
  const QString output = path + QStringLiteral("-gs-page.png");
  const QString bits = smoothing == Smoothing::kOn ? QStringLiteral("4") : QStringLiteral("1");
  RunTool(QStringLiteral("gs"), {"-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=png16m", "-dTextAlphaBits=" + bits,
                                 "-dGraphicsAlphaBits=" + bits, QStringLiteral("-r%1").arg(dpi),
                                 QStringLiteral("-dFirstPage=%1").arg(page), QStringLiteral("-dLastPage=%1").arg(page),
                                 "-sOutputFile=" + output, path});
  return QImage(output).convertToFormat(QImage::Format_RGB32);
}

std::vector<PdfWord> PdfWords(const QString& path, int page) {
  // -bbox writes each word as <word xMin=".." yMin=".." xMax=".." yMax="..">text</word>.
  QXmlStreamReader html(RunTool(QStringLiteral("pdftotext"), {"-bbox", "-f", QString::number(page), "-l",
                                                              QString::number(page), path, "-"}));
  std::vector<PdfWord> words;
  while (!html.atEnd()) {
    if (html.readNext() != QXmlStreamReader::StartElement || html.name() != QLatin1String("word")) continue;
    const QXmlStreamAttributes corners = html.attributes();
    const auto at = [&corners](const char* name) { return corners.value(QLatin1String(name)).toDouble(); };
    const QRectF box(QPointF(at("xMin"), at("yMin")), QPointF(at("xMax"), at("yMax")));
    words.push_back({html.readElementText(), box});
  }
  return words;
}

QByteArray PdfBytesWithoutDate(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray bytes = file.readAll();
  const qsizetype at = bytes.indexOf("/CreationDate (");
  if (at >= 0) {
    const qsizetype end = bytes.indexOf(')', at);
    if (end > at) bytes.replace(at, end - at, QByteArray(end - at, 'x'));
  }
  return bytes;
}

}  // namespace qlt::test
