#pragma once
// DataMatrix ECC 200 symbols on libzint: the size query (columns, rows) and the module image,
// in the forms the drawing code uses. Data is text in the Japanese code page; "~1" at its start stands for FNC1
// and makes it GS1 data (application identifiers and their fields, FNC1 between fields given as
// "~1", "@G" or the GS character).

#include <QByteArray>
#include <cstdint>
#include <span>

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

// Fills buffer with C x R module bytes, row by row from the top, each row from the left:
// "1" for a dark module, "0" for a light one. 0 when filled; -1 (buffer untouched) when the data
// cannot be encoded or the buffer is not C x R bytes long.
int32_t GetMatrixImage(const QByteArray& data, int32_t rows, int32_t columns,
                       std::span<char> buffer);

}  // namespace qlt
