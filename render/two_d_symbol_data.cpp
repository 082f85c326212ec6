#include "render/two_d_symbol_data.h"

#include "content/escape_notation.h"
#include "platform/symbols2d/datamatrix_library.h"
#include "platform/symbols2d/pdf417_library.h"
#include "symbology/barcode_data.h"
#include "symbology/symbol_data_bytes.h"

namespace qlt {

namespace {

constexpr int16_t kPdf417 = 5;
constexpr int16_t kPdf417Truncated = 6;
constexpr int kPdfModulesPerCodeword = 16;
// The largest ECC 200 symbol: a stored size beyond it comes from a damaged document.
constexpr int64_t kMostMatrixModules = 144 * 144;
const QByteArray kFnc1Mark = QByteArrayLiteral("~1");

}  // namespace

std::optional<QByteArray> TwoDSymbolData(const PartsRec& part, const QString& data) {
  QString text = data;
  if (part.bDelChar == 1 && part.iDataMode == DataMode::kLinked) text = RemoveDelChars(text, part.bDelCharKind);
  return SymbolDataBytes(EscapeToCtrlChar(text));
}

std::optional<SymbolModules> DataMatrixModules(const PartsRec& part, const QString& data) {
  const std::optional<QByteArray> bytes = TwoDSymbolData(part, data);
  if (!bytes) return std::nullopt;
  const QByteArray marked = part.iDmFunc == 1 ? kFnc1Mark + *bytes : *bytes;
  MatrixSize size{part.lDmSize_C, part.lDmSize_R};
  // The automatic size is that of the data as encoded, FNC1 included: the data alone may fit a
  // smaller symbol than the one the FNC1 codeword then needs.
  if (static_cast<int64_t>(size.columns) * size.rows == 0) size = GetMatrixSize(marked, 0, 0);
  if (size.columns <= 0 || size.rows <= 0 || static_cast<int64_t>(size.columns) * size.rows > kMostMatrixModules) {
    return std::nullopt;
  }
  SymbolModules modules{size.columns, size.rows, {}};
  modules.bytes.resize(static_cast<size_t>(size.columns) * static_cast<size_t>(size.rows));
  if (GetMatrixImage(marked, size.rows, size.columns, modules.bytes) != 0) return std::nullopt;
  return modules;
}

int16_t Pdf417Truncated(const PartsRec& part) { return static_cast<int16_t>(part.iBar2DKind - kPdf417); }

std::optional<SymbolModules> Pdf417Modules(const PartsRec& part, const QString& data) {
  if (part.iBar2DKind != kPdf417 && part.iBar2DKind != kPdf417Truncated) return std::nullopt;
  const std::optional<QByteArray> bytes = TwoDSymbolData(part, data);
  if (!bytes) return std::nullopt;
  const int16_t truncated = Pdf417Truncated(part);
  const PdfSize size = GetPdfSize(*bytes, part.iPdfCols, part.iPdfRows, truncated, part.iErrLevel);
  if (size.columns <= 0 || size.rows <= 0) return std::nullopt;
  SymbolModules modules{size.columns, size.rows, {}};
  modules.bytes.resize(static_cast<size_t>(size.columns) * static_cast<size_t>(size.rows) * kPdfModulesPerCodeword);
  if (GetPdfImage(*bytes, part.iPdfCols, part.iPdfRows, truncated, part.iErrLevel, modules.bytes) != 0) {
    return std::nullopt;
  }
  return modules;
}

}  // namespace qlt
