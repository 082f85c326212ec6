#pragma once
// PDF417 symbols on libzint: the size query (codewords per row, rows) and the symbol as its
// module matrix. Data is text in the Japanese code page, encoded byte for
// byte.

#include <QByteArray>
#include <cstdint>
#include <optional>

#include "symbology/matrix/module_matrix.h"

namespace qlt {

// 8 bytes: codewords per row (N, counting the row indicators, which lie between the start and
// stop patterns), then rows (R). 0 in either: the data cannot be encoded so.
struct PdfSize {
  int32_t columns = 0;
  int32_t rows = 0;
};
static_assert(sizeof(PdfSize) == 8);

// columns: fixed number of data columns (1 to 30) or 0; rows: fixed number of rows (3 to 90) or
// 0; truncated: non-zero for truncated PDF417; level: error-correction level 0 to 8. A request
// that the encoder can only meet by changing it (more rows, another level) cannot be encoded.
PdfSize GetPdfSize(const QByteArray& data, int16_t columns, int16_t rows, int16_t truncated,
                   int16_t level);

// The symbol of the data (arguments as for GetPdfSize): R rows, each from its start pattern
// through its N codewords of 17 modules to its stop pattern (for truncated PDF417 a single dark
// module); nothing when the data cannot be encoded so.
std::optional<ModuleMatrix> Pdf417Symbol(const QByteArray& data, int16_t columns, int16_t rows, int16_t truncated,
                                         int16_t level);

}  // namespace qlt
