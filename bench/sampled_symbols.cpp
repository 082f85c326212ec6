/*
 * Reads a finished run's labels back. The first, middle and last pages are rasterised at 300 dpi,
 * and each label's cell is cut out by the grid. For each symbol kind, all cells go to the zxing
 * WASM reader in one call, and each result is compared with the data expected for that cell's
 * serial. The first mismatch, missing read or reader exception becomes the returned message.
 */
#include "bench/sampled_symbols.h"

#include <QImage>
#include <algorithm>
#include <exception>
#include <optional>
#include <set>
#include <vector>

#include "tests/support/pdf_pages.h"
#include "tests/support/zxing_wasm_reader.h"

namespace qlt::bench {

namespace {

constexpr int kDpi = 300;

// A symbol the label must hold: the reader's name of its kind and its data for a serial.
struct Expected {
  const char* format;
  QString (*data)(const QString& serial);
};

const Expected kSymbols[] = {
    {"Code128", [](const QString& serial) { return serial; }},
    {"QRCode", [](const QString& serial) { return QStringLiteral("https://example.com/p/") + serial; }},
    {"DataMatrix", [](const QString&) { return QStringLiteral("0104912345678904"); }},
};

// Rounds half up to whole pixels at kDpi: 60 mm gives 60 / 25.4 * 300 = 708.66, which rounds to
// 709.
int Dots(double millimetres) { return static_cast<int>(millimetres / 25.4 * kDpi + 0.5); }

}  // namespace

QString CheckSampledSymbols(const QString& pdf, int labels, const LabelGrid& grid) {
  const int perPage = grid.across * grid.down;
  // Ceiling division: 25 labels at 12 a page need 3 pages.
  const int pages = (labels + perPage - 1) / perPage;
  if (test::PdfPages(pdf) != pages) return QStringLiteral("The PDF does not hold %1 pages.").arg(pages);
  // The set drops repeats: 1 page samples only page 1, and 2 pages sample {1, 2}, because (2 + 1)
  // / 2 is 1.
  const std::set<int> sampled{1, (pages + 1) / 2, pages};
  std::vector<QImage> cells;
  std::vector<QString> serials;
  for (const int page : sampled) {
    const QImage raster = test::PdfPage(pdf, page, kDpi);
    if (raster.isNull()) return QStringLiteral("Page %1 could not be rasterised.").arg(page);
    for (int place = 0; place < perPage; ++place) {
      const int label = (page - 1) * perPage + place + 1;
      // The last page may be only partly filled, so the places past the final label are skipped.
      if (label > labels) break;
      const int column = place % grid.across;
      const int row = place / grid.across;
      cells.push_back(raster.copy(Dots(grid.leftMm + column * grid.widthMm), Dots(grid.topMm + row * grid.heightMm),
                                  Dots(grid.widthMm), Dots(grid.heightMm)));
      // Gives label 7 the serial SN-000007. cells and serials grow together, so index i pairs a
      // cell with its serial.
      serials.push_back(QStringLiteral("SN-%1").arg(label, 6, 10, QLatin1Char('0')));
    }
  }
  for (const Expected& symbol : kSymbols) {
    std::vector<std::optional<test::WasmDecodedSymbol>> read;
    try {
      // Restricted to one format, so each cell yields at most this kind's symbol; the reader's
      // exception text is returned as the failure.
      read = test::ReadWithZxingWasm(cells, {.pure = false, .formats = QString::fromLatin1(symbol.format)});
    } catch (const std::exception& error) {
      return QString::fromStdString(error.what());
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const QString wanted = symbol.data(serials[i]);
      // A cell where nothing was read fails just as a wrong text does.
      if (!read[i] || read[i]->text != wanted) {
        return QStringLiteral("The %1 of %2 reads \"%3\", not \"%4\".")
            .arg(QString::fromLatin1(symbol.format), serials[i], read[i] ? read[i]->text : QString(), wanted);
      }
    }
  }
  return {};
}

}  // namespace qlt::bench
