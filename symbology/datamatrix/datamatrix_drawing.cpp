/*
 * Places a DataMatrix module matrix either on an in-memory picture surface measured in twips or
 * straight onto a printer's painter in dots, turned in quarter turns with a quiet zone.
 * DataMatrixPictureTwips gives the surface size, which DrawDataMatrixPicture applies before
 * filling every module, light and dark. DrawDataMatrix instead collects rectangles in RectFills
 * and sends them to the painter at the end. Rotations that are not quarter turns draw nothing but
 * still return true.
 */
#include "symbology/datamatrix/datamatrix_drawing.h"

#include <QPainter>

#include "symbology/symbol_placement.h"

namespace qlt {

namespace {

// The surface's border and margin: 70 twips beyond the symbol across and down.
constexpr double kSurfaceMargin = 70;

// An empty matrix or a non-positive module size makes no symbol.
bool MakesSymbol(const ModuleMatrix& symbol, int16_t moduleSize) { return !symbol.isEmpty() && moduleSize > 0; }

}  // namespace

QSizeF DataMatrixPictureTwips(const DeviceContext& printer, const ModuleMatrix& symbol, int16_t moduleSize,
                              int16_t rotation, uint8_t bQuietZone) {
  if (!MakesSymbol(symbol, moduleSize) || !IsQuarterTurn(rotation)) return {};
  // v is one module in whole twips, used for every position and size on the surface.
  const double v = DotsToWholeTwips(printer, moduleSize);
  const int q = QuietModules(bQuietZone);
  const bool across = rotation == 0 || rotation == 180;
  // For a 10 by 10 symbol with v 15 and one quiet module, each side is 10*15 + 2*15 + 70 = 250
  // twips. At 90 or 270 degrees, columns and rows swap.
  return {(across ? symbol.columns() : symbol.rows()) * v + 2 * v * q + kSurfaceMargin,
          (across ? symbol.rows() : symbol.columns()) * v + 2 * v * q + kSurfaceMargin};
}

bool DrawDataMatrixPicture(PictureSurface& surface, const DeviceContext& printer, const ModuleMatrix& symbol,
                           int16_t moduleSize, int32_t colour, int16_t rotation, uint8_t bQuietZone) {
  if (!MakesSymbol(symbol, moduleSize)) return false;
  const int32_t columns = symbol.columns();
  const int32_t rows = symbol.rows();
  const double v = DotsToWholeTwips(printer, moduleSize);
  const int q = QuietModules(bQuietZone);
  if (IsQuarterTurn(rotation)) {
    const QSizeF size = DataMatrixPictureTwips(printer, symbol, moduleSize, rotation, bQuietZone);
    if (!SizePictureSurface(surface, size.width(), size.height())) return false;
    QPainter painter(&surface.image);
    for (int32_t r = 0; r < rows; ++r) {
      for (int32_t k = 0; k < columns; ++k) {
        const ModuleCell cell = *TurnedCell(rotation, r, k, columns, rows, q);
        // The turned cell is in modules, with the quiet zone already counted, so scaling by v
        // gives twips. Light modules are filled too.
        FillTwipsBox(surface, painter, v * static_cast<double>(cell.x), v * static_cast<double>(cell.y), v, v,
                     ModuleColour(symbol.isDark(r, k), colour));
      }
    }
  } else {
    // A rotation that is not a quarter turn leaves the surface cleared and still reports success.
    ClearPictureSurface(surface);
  }
  return true;
}

bool DrawDataMatrix(const DeviceContext& printer, const ModuleMatrix& symbol, double x, double y, int16_t moduleSize,
                    int32_t colour, int16_t rotation, uint8_t bQuietZone) {
  if (printer.painter == nullptr || !MakesSymbol(symbol, moduleSize)) return false;
  // A rotation that is not a quarter turn draws nothing but counts as done.
  if (!IsQuarterTurn(rotation)) return true;
  const long long L = TwipsToDotsX(printer, x);
  const long long T = TwipsToDotsY(printer, y);
  const long long c = moduleSize;
  const long long q = QuietModules(bQuietZone);
  const long long C = symbol.columns();
  const long long R = symbol.rows();
  // The light modules are one white area, filled first; the dark ones go over it.
  RectFills fills;
  const bool upright = rotation == 0 || rotation == 180;
  const long long across = upright ? C : R;
  const long long down = upright ? R : C;
  // This covers the symbol area inside the quiet zone, with across and down swapped for 90 and
  // 270. For c 4, q 1, a 10 by 10 symbol and L = T = 0, it spans (4,4) to (44,44).
  FillDots(fills, L + c * q, T + c * q, L + c * (q + across), T + c * (q + down), ModuleColour(false, colour));
  for (long long r = 0; r < R; ++r) {
    for (long long k = 0; k < C; ++k) {
      // Light modules are skipped because the area fill already covers them.
      if (!symbol.isDark(static_cast<int>(r), static_cast<int>(k))) continue;
      const ModuleCell cell = *TurnedCell(rotation, r, k, C, R, static_cast<int>(q));
      const long long mx = L + c * cell.x;
      const long long my = T + c * cell.y;
      FillDots(fills, mx, my, mx + c, my + c, ModuleColour(true, colour));
    }
  }
  // White strips along the sides that were the symbol's right and bottom edges.
  const QColor white(Qt::white);
  switch (rotation) {
    case 0:
      // For c 4, q 1 and a 10 by 10 symbol, the right strip spans x 44 to 48, y 0 to 44. The
      // bottom strip spans y 44 to 48, x 0 to 44.
      FillDots(fills, L + c * (C + q), T, L + c * (C + q + 1), T + c * (R + q), white);
      FillDots(fills, L, T + c * (R + q), L + c * (C + 1), T + c * (R + q + 1), white);
      break;
    case 90:
      FillDots(fills, L, T + c * (C + q), L + c * (R + 1), T + c * (C + q + 1), white);
      FillDots(fills, L - c * (1 - q), T + c * q, L + c * q, T + c * (C + 1 + q), white);
      break;
    case 180:
      FillDots(fills, L, T - c * (1 - q), L + c * (C + 1), T + c * q, white);
      FillDots(fills, L - c * (1 - q), T + c * q, L + c * q, T + c * (R + 1), white);
      break;
    default:  // 270
      FillDots(fills, L + c, T - c * (1 - q), L + c * (R + 1), T + c * q, white);
      FillDots(fills, L + c * (R + q), T, L + c * (R + q + 1), T + c * (C + 1), white);
      break;
  }
  // The collected rectangles reach the printer's painter here, in the order they were added.
  fills.fill(*printer.painter);
  return true;
}

}  // namespace qlt
