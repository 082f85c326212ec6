#pragma once
// DataMatrix ECC 200 symbols on libzint: the size query (columns, rows) and the symbol as its
// module matrix. Data is text in the Japanese code page; "~1" at its start stands for FNC1
// and makes it GS1 data (application identifiers and their fields, FNC1 between fields given as
// "~1", "@G" or the GS character).

#include <QByteArray>
#include <cstdint>
#include <optional>

#include "symbology/matrix/module_matrix.h"

namespace qlt {

// 8 bytes: modules per row (C), then rows (R). 0 in either: the data cannot be encoded so.
struct MatrixSize {
  int32_t columns = 0;
  int32_t rows = 0;
};
static_assert(sizeof(MatrixSize) == 8);

// rows and columns 0 and 0: the smallest square symbol that holds the data; otherwise exactly
// that ECC 200 size (square, or rectangular 8 x 18 to 16 x 48).
MatrixSize GetMatrixSize(const QByteArray& data, int32_t rows, int32_t columns);

// The symbol of the data at the size GetMatrixSize takes (R rows of C modules); nothing when the
// data cannot be encoded so.
std::optional<ModuleMatrix> DataMatrixSymbol(const QByteArray& data, int32_t rows, int32_t columns);

}  // namespace qlt
