#include "tests/corpus/printed_symbols_text.h"

#include <QPainter>

namespace qlt::test {

namespace {

// The bytes a reader decoded: printable ASCII as it is, every other byte (and the backslash) as
// \xNN, so that control characters, GS1 separators and Japanese bytes read plainly.
QString Shown(const QByteArray& bytes) {
  QString text;
  for (const char byte : bytes) {
    const auto value = static_cast<unsigned char>(byte);
    if (value >= 0x20 && value < 0x7F && value != '\\') {
      text += QChar(value);
    } else {
      text += QStringLiteral("\\x") + QString::number(value, 16).rightJustified(2, u'0').toUpper();
    }
  }
  return text;
}

QString DecodedLine(const std::optional<WasmDecodedSymbol>& symbol) {
  if (!symbol) return QStringLiteral("  decoded nothing\n");
  return QStringLiteral("  decoded %1 %2: %3\n").arg(symbol->format, symbol->identifier, Shown(symbol->bytes));
}

// What the reader is given of a page: the part of it that holds ink, with a quiet zone round it,
// in grey, which it reads as soon and takes less to write.
QImage ReadablePart(const QImage& page) {
  constexpr int kQuietZone = 40;
  const QRect ink = PrintedInkBox(page);
  if (ink.isEmpty()) return page.convertToFormat(QImage::Format_Grayscale8);
  const QRect part = ink.adjusted(-kQuietZone, -kQuietZone, kQuietZone, kQuietZone);
  QImage readable(part.size(), QImage::Format_Grayscale8);
  readable.fill(Qt::white);
  QPainter(&readable).drawImage(QPoint(0, 0), page.convertToFormat(QImage::Format_Grayscale8), part);
  return readable;
}

}  // namespace

std::vector<DecodedPages> DecodePrintedPages(const std::vector<PrintedCase>& printed) {
  std::vector<QImage> pages;
  for (const PrintedCase& c : printed) {
    for (const QImage& page : c.pages) pages.push_back(ReadablePart(page));
  }
  const std::vector<std::optional<WasmDecodedSymbol>> answers = ReadWithZxingWasm(pages);
  std::vector<DecodedPages> decoded;
  std::size_t next = 0;
  for (const PrintedCase& c : printed) {
    decoded.emplace_back(answers.begin() + static_cast<std::ptrdiff_t>(next),
                         answers.begin() + static_cast<std::ptrdiff_t>(next + c.pages.size()));
    next += c.pages.size();
  }
  return decoded;
}

QString PrintedSymbolsText(const CorpusCase& c, const PrintedCase& printed, const DecodedPages& decoded) {
  QString text = QStringLiteral("# %1: %2\n").arg(c.name, c.what);
  for (const QString& answer : printed.given) text += QStringLiteral("given %1\n").arg(answer);
  if (!printed.warning.isEmpty()) text += QStringLiteral("warned: %1\n").arg(printed.warning);
  for (std::size_t i = 0; i < printed.pages.size(); ++i) {
    text += QStringLiteral("page %1\n").arg(i + 1);
    text += DescribePrintedModules(printed.pages[i], c.reading);
    text += DecodedLine(i < decoded.size() ? decoded[i] : std::nullopt);
  }
  if (!printed.error.isEmpty()) text += QStringLiteral("print stopped: %1\n").arg(printed.error);
  return text;
}

}  // namespace qlt::test
