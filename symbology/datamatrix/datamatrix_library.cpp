/*
 * Encodes DataMatrix ECC 200 through the zint wrapper. Encode picks the size: the smallest square
 * when rows and columns are both 0, otherwise zint's size number looked up in kSizes. It then
 * passes plain data unchanged, or GS1 data rewritten with GS as separator and with zint's own GS1
 * check turned off. GetMatrixSize and DataMatrixSymbol each run the full encoding and keep the
 * size or the matrix only from an exact outcome.
 */
#include "symbology/datamatrix/datamatrix_library.h"

#include <zint.h>

#include <array>

#include "symbology/gs1/gs1_element_string.h"
#include "symbology/matrix/zint_encoding.h"

namespace qlt {

namespace {

struct SymbolSize {
  int rows;
  int columns;
};

// ECC 200 sizes in the order of zint's size numbers 1 to 30.
constexpr std::array<SymbolSize, 30> kSizes{{
    {10, 10},   {12, 12},   {14, 14},   {16, 16},   {18, 18},   {20, 20},   {22, 22},
    {24, 24},   {26, 26},   {32, 32},   {36, 36},   {40, 40},   {44, 44},   {48, 48},
    {52, 52},   {64, 64},   {72, 72},   {80, 80},   {88, 88},   {96, 96},   {104, 104},
    {120, 120}, {132, 132}, {144, 144}, {8, 18},    {8, 32},    {12, 26},   {12, 36},
    {16, 36},   {16, 48},
}};

// A linear search; the index plus 1 because zint counts sizes from 1. For example, 12 x 26 is at
// index 26, so it gives 27; a size not in the table gives 0.
int SizeNumber(int32_t rows, int32_t columns) {
  for (size_t i = 0; i < kSizes.size(); ++i) {
    if (kSizes[i].rows == rows && kSizes[i].columns == columns) {
      return static_cast<int>(i) + 1;
    }
  }
  return 0;
}

// GS1 data goes to the library as it stands: its check was ours.
constexpr int kGs1Input = GS1_MODE | GS1NOCHECK_MODE;
const QByteArray kGs(1, '\x1D');

zint::Outcome Encode(const QByteArray& data, int32_t rows, int32_t columns, MatrixData kind) {
  zint::Settings settings;
  settings.symbology = BARCODE_DATAMATRIX;
  // Only both 0 chooses automatically; 0 in just one of them finds no size and is refused.
  if (rows == 0 && columns == 0) {
    settings.option3 = DM_SQUARE;
  } else {
    const int number = SizeNumber(rows, columns);
    // An unknown size is refused as an invalid option without calling the library.
    if (number == 0) {
      return {ZINT_ERROR_INVALID_OPTION, {}, {}};
    }
    settings.option2 = number;
  }
  if (kind == MatrixData::kPlain) return zint::Encode(settings, data);
  // GS1 element strings that cannot be bracketed with GS as separator are refused as invalid data
  // before zint sees them.
  const std::optional<QByteArray> bracketed = BracketGs1ElementString(data, kGs);
  if (!bracketed) return {ZINT_ERROR_INVALID_DATA, {}, {}};
  settings.inputMode = kGs1Input;
  return zint::Encode(settings, *bracketed);
}

}  // namespace

MatrixSize GetMatrixSize(const QByteArray& data, int32_t rows, int32_t columns, MatrixData kind) {
  const zint::Outcome outcome = Encode(data, rows, columns, kind);
  // Any outcome that is not exact gives the 0 x 0 size, which callers read as "cannot be encoded
  // so".
  if (!outcome.exact()) {
    return {};
  }
  // Columns first, in the order of the MatrixSize fields.
  return {outcome.matrix.columns(), outcome.matrix.rows()};
}

std::optional<ModuleMatrix> DataMatrixSymbol(const QByteArray& data, int32_t rows, int32_t columns,
                                             MatrixData kind) {
  zint::Outcome outcome = Encode(data, rows, columns, kind);
  if (!outcome.exact()) {
    return std::nullopt;
  }
  return std::move(outcome.matrix);
}

}  // namespace qlt
