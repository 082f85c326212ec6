/*
 * Decodes a test image with two readers and returns what each finds as pairs of format and text.
 * ReadWithZxing runs ZXing-C++ in process on a grayscale copy and yields at most one symbol.
 * ReadWithZbar writes the image to a PNG in a temporary folder, runs zbarimg on it with XML output
 * and parses each symbol element out of that output. ZbarFinds turns that list into sorted
 * "type:text" strings. No result means the reader could not run or failed; an empty list from
 * zbarimg means it ran and found nothing.
 */
#include "tests/support/barcode_decoders.h"

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QRegularExpression>

namespace qlt::test {

std::optional<DecodedSymbol> ReadWithZxing(const QImage& image, const QString& formats) {
  const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
  // The view points into gray's pixels, so gray must outlive the read. The row stride is passed
  // because Qt pads each row of the image to a multiple of four bytes.
  const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                              static_cast<int>(gray.bytesPerLine()));
  ZXing::DecodeHints hints;
  hints.setTryHarder(true);
  hints.setTryRotate(true);
  hints.setEanAddOnSymbol(ZXing::EanAddOnSymbol::Read);
  hints.setReturnCodabarStartEnd(true);
  // An empty string leaves the hints' formats unset, so every format is tried.
  if (!formats.isEmpty()) hints.setFormats(ZXing::BarcodeFormatsFromString(formats.toStdString()));
  // ReadBarcode reads one symbol; ReadBarcodes aborts on some PDF417 input in this build.
  const ZXing::Result result = ZXing::ReadBarcode(view, hints);
  if (!result.isValid()) return std::nullopt;
  return DecodedSymbol{QString::fromStdString(ZXing::ToString(result.format())),
                       QString::fromStdString(result.text())};
}

std::optional<QStringList> ZbarFinds(const QImage& image, const QStringList& options) {
  const std::optional<std::vector<DecodedSymbol>> read = ReadWithZbar(image, options);
  if (!read) return std::nullopt;
  QStringList found;
  // Each entry joins zbar's type name and the data, such as "CODE-128:ABC", so two lists compare
  // equal whatever order the symbols came in.
  for (const DecodedSymbol& symbol : *read) found << symbol.format + QLatin1Char(':') + symbol.text;
  found.sort();
  return found;
}

bool ZbarAvailable() { return !QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty(); }

std::optional<std::vector<DecodedSymbol>> ReadWithZbar(const QImage& image, const QStringList& options) {
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("symbol.png"));
  if (!folder.isValid() || !image.save(file, "PNG")) return std::nullopt;
  QProcess zbar;
  zbar.setStandardErrorFile(QProcess::nullDevice());
  zbar.start(QStringLiteral("zbarimg"), QStringList{QStringLiteral("--quiet"), QStringLiteral("--nodbus"), QStringLiteral("--xml")} + options +
                                            QStringList{file});
  // A run longer than 60 seconds counts as a failure, as does a crash or a program that cannot
  // start, since waitForFinished then returns false.
  if (!zbar.waitForFinished(60000) || zbar.exitStatus() != QProcess::NormalExit) return std::nullopt;
  std::vector<DecodedSymbol> symbols;
  if (zbar.exitCode() == 4) return symbols;  // nothing found
  if (zbar.exitCode() != 0) return std::nullopt;
  // <symbol type='CODE-128' ...><data><![CDATA[...]]></data></symbol>, binary data in base64.
  // Read by hand: an XML reader would turn a carriage return in the data into a line feed.
  static const QRegularExpression symbol(
      QStringLiteral("<symbol type='([^']*)'[^>]*><data( format='base64')?[^>]*><!\\[CDATA\\[(.*?)\\]\\]></data>"),
      QRegularExpression::DotMatchesEverythingOption);
  const QString output = QString::fromUtf8(zbar.readAllStandardOutput());
  // The lazy (.*?) with DotMatchesEverythingOption lets the data span lines yet stop at the first
  // "]]>", so each symbol element gives exactly one match.
  for (const QRegularExpressionMatch& match : symbol.globalMatch(output)) {
    const QString data = match.captured(3);
    // Group 2 is set only when the data element carries format='base64'; that text is decoded from
    // base64 and read as UTF-8, and any other CDATA text is used as it stands.
    symbols.push_back({match.captured(1), match.captured(2).isEmpty()
                                              ? data
                                              : QString::fromUtf8(QByteArray::fromBase64(data.toLatin1()))});
  }
  return symbols;
}

}  // namespace qlt::test
