#pragma once
// DataMatrix ECC 200 symbols on libzint: the size query (columns, rows) and the symbol as its
// module matrix. Plain data is bytes in the Japanese code page, every one of them data ("~1"
// among them). GS1 data is element strings with the GS character for each FNC1 between fields,
// checked before it comes here (the one check of GS1 data, gs1_element_check.h): the symbol
// begins with FNC1, and libzint is not asked to judge the element strings again.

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

enum class MatrixData { kPlain, kGs1 };

// rows and columns 0 and 0: the smallest square symbol that holds the data; otherwise exactly
// that ECC 200 size (square, or rectangular 8 x 18 to 16 x 48).
MatrixSize GetMatrixSize(const QByteArray& data, int32_t rows, int32_t columns, MatrixData kind = MatrixData::kPlain);

// The symbol of the data at the size GetMatrixSize takes (R rows of C modules); nothing when the
// data cannot be encoded so.
std::optional<ModuleMatrix> DataMatrixSymbol(const QByteArray& data, int32_t rows, int32_t columns,
                                             MatrixData kind = MatrixData::kPlain);

}  // namespace qlt
