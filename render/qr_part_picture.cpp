#include "render/qr_part_picture.h"

#include <algorithm>
#include <cmath>

#include "core/vb_number.h"
#include "platform/color_ref.h"
#include "symbology/bar2d_descriptor.h"
#include "symbology/matrix/matrix_picture.h"
#include "symbology/qr/qr_encoder.h"
#include "render/two_d_symbol_data.h"
#include "symbology/symbol_placement.h"

namespace qlt {

namespace {

constexpr int16_t kByteMode = 3;
// What the measuring of the part takes off across and down; the printer picture carries it as
// a white margin on its right and at its bottom, so that the part's box is the symbol with its
// quiet zone.
constexpr double kMeasuringMargin = kBar2DMargin;
constexpr double kTwipsPerMetre = 1440.0 / 0.0254;

std::optional<QrModel> ModelOfKind(int16_t kind) {
  const Bar2DDescriptor* descriptor = FindBar2DKind(kind);
  return descriptor != nullptr ? descriptor->qrModel : std::nullopt;
}

// The matrix turned clockwise by the rotation; any rotation but a quarter turn leaves it as it is.
ModuleMatrix TurnedMatrix(const ModuleMatrix& matrix, int16_t rotation) {
  if (rotation == 0 || !IsQuarterTurn(rotation)) return matrix;
  const bool across = rotation == 180;
  ModuleMatrix turned(across ? matrix.rows() : matrix.columns(), across ? matrix.columns() : matrix.rows());
  for (int row = 0; row < matrix.rows(); ++row) {
    for (int column = 0; column < matrix.columns(); ++column) {
      const ModuleCell cell = *TurnedCell(rotation, row, column, matrix.columns(), matrix.rows(), 0);
      turned.setDark(static_cast<int>(cell.y), static_cast<int>(cell.x), matrix.isDark(row, column));
    }
  }
  return turned;
}

// The printer picture's measuring margin in its dots, and the resolution it states.
QSize MeasuringMargin(const DeviceContext& printer) {
  return QSize(static_cast<int>(RoundHalfEven(kMeasuringMargin / static_cast<double>(printer.twipsPerPixelX))),
               static_cast<int>(RoundHalfEven(kMeasuringMargin / static_cast<double>(printer.twipsPerPixelY))));
}
int DotsPerMetre(float twipsPerPixel) {
  return static_cast<int>(std::lround(kTwipsPerMetre / static_cast<double>(twipsPerPixel)));
}

// A module of the screen picture in screen pixels: the magnified module's printer dots as long
// on the screen, at least one pixel.
int ScreenModulePixels(int16_t cellSize, const PictureResolution& resolution) {
  const double twips = ScreenMagnification(cellSize) * cellSize * static_cast<double>(resolution.printer.twipsPerPixelX);
  return std::max(1, static_cast<int>(RoundHalfEven(twips / static_cast<double>(resolution.screenTwipsPerPixelX))));
}

}  // namespace

std::optional<QrPartSymbol> MakeQrPartSymbol(const PartsRec& part, const QString& data) {
  const std::optional<QrModel> model = ModelOfKind(part.iBar2DKind);
  if (!model || part.iCellSize <= 0) return std::nullopt;
  const std::optional<QByteArray> bytes = TwoDSymbolData(part, data);
  if (!bytes) return std::nullopt;
  const QrSymbol encoded = EncodeQr({*model, part.iErrLevel, *bytes, part.iQrMode == kByteMode, 0});
  if (encoded.status != kQrMade) return std::nullopt;
  return QrPartSymbol{TurnedMatrix(encoded.matrix, part.iRotation), QrQuietZone(*model, part.bQuietZone == 1),
                  ColorFromColorRef(part.lBar2DColor)};
}

PictureHeader QrPrinterHeader(const QrPartSymbol& symbol, const PartsRec& part, const DeviceContext& printer) {
  return PictureHeaderOf(ModuleMatrixPictureSize(symbol.matrix, part.iCellSize, symbol.quiet, MeasuringMargin(printer)),
                         32, DotsPerMetre(printer.twipsPerPixelX), DotsPerMetre(printer.twipsPerPixelY));
}

std::optional<QrPrinterRuns> MakeQrPrinterRuns(const QrPartSymbol& symbol, const PartsRec& part,
                                               const DeviceContext& printer) {
  QrPrinterRuns made{ModuleMatrixRuns(symbol.matrix, part.iCellSize, symbol.quiet, symbol.colour,
                                      MeasuringMargin(printer)),
                     QrPrinterHeader(symbol, part, printer)};
  if (made.runs.isNull()) return std::nullopt;
  return made;
}

QSize QrScreenPictureSize(const QrPartSymbol& symbol, const PartsRec& part, const PictureResolution& resolution) {
  return ModuleMatrixPictureSize(symbol.matrix, ScreenModulePixels(part.iCellSize, resolution), symbol.quiet);
}

QImage QrScreenPicture(const QrPartSymbol& symbol, const PartsRec& part, const PictureResolution& resolution) {
  return DrawModuleMatrix(symbol.matrix, ScreenModulePixels(part.iCellSize, resolution), symbol.quiet, symbol.colour);
}

}  // namespace qlt
