#include "symbology/pdf417/pdf417_library.h"

#include <zint.h>

#include "symbology/matrix/zint_encoding.h"

namespace qlt {

namespace {

constexpr int kStartWidth = 17;
constexpr int kStopWidth = 18;
constexpr int kTruncatedStopWidth = 1;
constexpr int kCodewordWidth = 17;

struct Encoded {
  ModuleMatrix matrix;
  int codewordsPerRow = 0;  // 0: not encodable
};

Encoded Encode(const QByteArray& data, int16_t columns, int16_t rows, int16_t truncated,
               int16_t level) {
  if (columns < 0 || columns > 30 || rows < 0 || rows > 90 || (rows > 0 && rows < 3) ||
      level < 0 || level > 8) {
    return {};
  }
  zint::Settings settings;
  settings.symbology = truncated != 0 ? BARCODE_PDF417COMP : BARCODE_PDF417;
  settings.option1 = level;
  settings.option2 = columns;
  settings.option3 = rows;
  zint::Outcome outcome = zint::Encode(settings, data);
  if (!outcome.exact()) {
    return {};
  }
  const int patterns = kStartWidth + (truncated != 0 ? kTruncatedStopWidth : kStopWidth);
  const int codewordModules = outcome.matrix.columns() - patterns;
  if (codewordModules <= 0 || codewordModules % kCodewordWidth != 0) {
    return {};
  }
  return {std::move(outcome.matrix), codewordModules / kCodewordWidth};
}

}  // namespace

PdfSize GetPdfSize(const QByteArray& data, int16_t columns, int16_t rows, int16_t truncated,
                   int16_t level) {
  const Encoded encoded = Encode(data, columns, rows, truncated, level);
  if (encoded.codewordsPerRow == 0) {
    return {};
  }
  return {encoded.codewordsPerRow, encoded.matrix.rows()};
}

std::optional<ModuleMatrix> Pdf417Symbol(const QByteArray& data, int16_t columns, int16_t rows, int16_t truncated,
                                         int16_t level) {
  Encoded encoded = Encode(data, columns, rows, truncated, level);
  if (encoded.codewordsPerRow == 0) {
    return std::nullopt;
  }
  return std::move(encoded.matrix);
}

}  // namespace qlt
