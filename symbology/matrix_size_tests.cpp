#include "symbology/matrix_size_tests.h"

#include "symbology/datamatrix/datamatrix_gs1_data.h"
#include "symbology/datamatrix/datamatrix_library.h"
#include "symbology/pdf417/pdf417_library.h"
#include "symbology/symbol_data_bytes.h"

namespace qlt {

int16_t TestMatrixSize(const QString& data, int32_t rows, int32_t columns, bool gs1) {
  const std::optional<QString> elements = gs1 ? DataMatrixElementStrings(data) : data;
  const std::optional<QByteArray> ansi = elements ? SymbolDataBytes(*elements) : std::nullopt;
  if (!ansi) return 0;
  const MatrixSize size = GetMatrixSize(*ansi, rows, columns, gs1 ? MatrixData::kGs1 : MatrixData::kPlain);
  return size.columns != 0 && size.rows != 0 ? int16_t{-1} : int16_t{0};
}

int16_t TestPdfSize(const QString& data, int16_t truncated, int16_t columns, int16_t rows,
                    int16_t level) {
  const std::optional<QByteArray> ansi = SymbolDataBytes(data);
  if (!ansi) return 0;
  const PdfSize size = GetPdfSize(*ansi, columns, rows, truncated, level);
  return size.columns != 0 && size.rows != 0 ? int16_t{-1} : int16_t{0};
}

}  // namespace qlt
