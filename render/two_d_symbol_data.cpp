#include "render/two_d_symbol_data.h"

#include "symbology/bar2d_descriptor.h"
#include "symbology/escapes/escape_notation.h"
#include "symbology/datamatrix/datamatrix_gs1_data.h"
#include "symbology/datamatrix/datamatrix_library.h"
#include "symbology/pdf417/pdf417_library.h"
#include "symbology/removed_separators.h"
#include "symbology/symbol_data_bytes.h"

namespace qlt {

namespace {

// The largest ECC 200 symbol: a stored size beyond it comes from a damaged document.
constexpr int64_t kMostMatrixModules = 144 * 144;

// The bytes a DataMatrix part's symbol encodes, and whether they are GS1 data; nothing when a
// character has no form in the Japanese code page.
struct MatrixBytes {
  QByteArray bytes;
  MatrixData kind = MatrixData::kPlain;
};
std::optional<MatrixBytes> DataMatrixBytes(const PartsRec& part, const QString& data) {
  const QString kept = RemovePartSeparators(part, data);
  const bool gs1 = DataMatrixHoldsGs1(part, kept);
  std::optional<QByteArray> bytes;
  if (gs1) {
    const std::optional<QString> elements = DataMatrixElementStrings(kept);
    if (elements) bytes = SymbolDataBytes(*elements);
  } else {
    bytes = TwoDSymbolData(part, data);
  }
  if (!bytes) return std::nullopt;
  return MatrixBytes{*bytes, gs1 ? MatrixData::kGs1 : MatrixData::kPlain};
}

}  // namespace

std::optional<QByteArray> TwoDSymbolData(const PartsRec& part, const QString& data) {
  return SymbolDataBytes(EscapeToCtrlChar(RemovePartSeparators(part, data)));
}

std::optional<ModuleMatrix> DataMatrixModules(const PartsRec& part, const QString& data) {
  const std::optional<MatrixBytes> matrix = DataMatrixBytes(part, data);
  if (!matrix) return std::nullopt;
  const int32_t columns = part.lDmSize_C;
  const int32_t rows = part.lDmSize_R;
  // The automatic size is that of the data as encoded, FNC1 included: the data alone may fit a
  // smaller symbol than the one the FNC1 codeword then needs.
  if (static_cast<int64_t>(columns) * rows == 0) return DataMatrixSymbol(matrix->bytes, 0, 0, matrix->kind);
  if (columns <= 0 || rows <= 0 || static_cast<int64_t>(columns) * rows > kMostMatrixModules) return std::nullopt;
  return DataMatrixSymbol(matrix->bytes, rows, columns, matrix->kind);
}

bool DataMatrixPastLargestSymbol(const PartsRec& part, const QString& data) {
  if (!Bar2DKindIs(part.iBar2DKind, Bar2DFamily::kDataMatrix) || static_cast<int64_t>(part.lDmSize_C) * part.lDmSize_R != 0) {
    return false;
  }
  const std::optional<MatrixBytes> matrix = DataMatrixBytes(part, data);
  if (!matrix) return false;
  const MatrixSize size = GetMatrixSize(matrix->bytes, 0, 0, matrix->kind);
  return size.columns == 0 || size.rows == 0;
}

std::optional<ModuleMatrix> Pdf417Modules(const PartsRec& part, const QString& data) {
  if (!Bar2DKindIs(part.iBar2DKind, Bar2DFamily::kPdf417)) return std::nullopt;
  const std::optional<QByteArray> bytes = TwoDSymbolData(part, data);
  if (!bytes) return std::nullopt;
  const int16_t truncated = FindBar2DKind(part.iBar2DKind)->truncated ? 1 : 0;
  return Pdf417Symbol(*bytes, part.iPdfCols, part.iPdfRows, truncated, part.iErrLevel);
}

}  // namespace qlt
