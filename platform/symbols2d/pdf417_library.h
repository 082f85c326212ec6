#pragma once
// PDF417 symbols on libzint: the size query (codewords per row, rows) and the module image, in
// the forms the drawing code uses. Data is text in the Japanese code page, encoded byte for
// byte.

#include <QByteArray>
#include <cstdint>
#include <span>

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

// Fills buffer with N x R x 16 module bytes: row by row, for each codeword of the row its modules
// after the first (which is dark in every codeword), "1" dark and "0" light. 0 when filled; -1
// (buffer untouched) when the data cannot be encoded or the buffer is not N x R x 16 bytes long.
int32_t GetPdfImage(const QByteArray& data, int16_t columns, int16_t rows, int16_t truncated,
                    int16_t level, std::span<char> buffer);

}  // namespace qlt
