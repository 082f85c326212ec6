/*
 * Draws DataMatrix modules from a flat byte array, row by row from the top, into a picture surface
 * or onto the printer's painter. Both draw functions first check MakesSymbol. They then map each
 * module (r, k) through TurnedCell, which places it for the rotation with the quiet-zone offset q,
 * and fill one square for it, byte i advancing in the same row-major order. The picture path
 * measures in twips with the module size rounded to whole twips; the printer path measures in dots
 * from the converted top-left corner. DrawDataMatrixFile saves the picture only after it is drawn.
 */
#include "symbology/datamatrix_drawing.h"

#include <QPainter>

#include "symbology/module_bytes.h"
#include "symbology/symbol_placement.h"

namespace qlt {

namespace {

// The surface's border and margin: 70 twips beyond the symbol across and down.
constexpr double kSurfaceMargin = 70;

// The module count is taken in long long so that columns times rows cannot overflow int32 before
// HoldsModules compares it with the bytes given.
bool MakesSymbol(std::span<const char> modules, int32_t columns, int32_t rows, int16_t moduleSize) {
  return columns > 0 && rows > 0 && moduleSize > 0 &&
         HoldsModules(modules, static_cast<long long>(columns) * rows);
}

}  // namespace

bool DrawDataMatrixFile(PictureSurface& surface, const DeviceContext& printer, const QString& path,
                        std::span<const char> modules, int32_t columns, int32_t rows,
                        int16_t moduleSize, int32_t colour, int16_t rotation, uint8_t bQuietZone) {
  // The && means no file is written when drawing fails.
  return DrawDataMatrixPicture(surface, printer, modules, columns, rows, moduleSize, colour, rotation, bQuietZone) &&
         SavePictureSurface(surface, path + QStringLiteral(".bmp"));
}

bool DrawDataMatrixPicture(PictureSurface& surface, const DeviceContext& printer, std::span<const char> modules,
                           int32_t columns, int32_t rows, int16_t moduleSize, int32_t colour, int16_t rotation,
                           uint8_t bQuietZone) {
  if (!MakesSymbol(modules, columns, rows, moduleSize)) return false;
  const double v = DotsToWholeTwips(printer, moduleSize);
  const int q = QuietModules(bQuietZone);
  if (IsQuarterTurn(rotation)) {
    const bool across = rotation == 0 || rotation == 180;
    // Quarter turns of 90 and 270 swap width and height. For example, 20 columns by 10 rows at 90
    // with v 15 and one quiet module: width 10*15+30+70 = 250, height 20*15+30+70 = 400.
    const double width = (across ? columns : rows) * v + 2 * v * q + kSurfaceMargin;
    const double height = (across ? rows : columns) * v + 2 * v * q + kSurfaceMargin;
    if (!SizePictureSurface(surface, width, height)) return false;
    QPainter painter(&surface.image);
    size_t i = 0;
    for (int32_t r = 0; r < rows; ++r) {
      for (int32_t k = 0; k < columns; ++k, ++i) {
        // Dereferenced only inside the quarter-turn branch.
        const ModuleCell cell = *TurnedCell(rotation, r, k, columns, rows, q);
        FillTwipsBox(surface, painter, v * static_cast<double>(cell.x), v * static_cast<double>(cell.y), v, v,
                     ModuleColour(IsDarkModule(modules[i]), colour));
      }
    }
  } else {
    // The surface keeps its size but is cleared, and true is still returned.
    ClearPictureSurface(surface);
  }
  return true;
}

bool DrawDataMatrix(const DeviceContext& printer, std::span<const char> modules, double x, double y,
                    int32_t columns, int32_t rows, int16_t moduleSize, int32_t colour,
                    int16_t rotation, uint8_t bQuietZone) {
  // The painter is checked before anything is drawn, so a false return leaves the printer
  // untouched.
  if (printer.painter == nullptr || !MakesSymbol(modules, columns, rows, moduleSize)) return false;
  // Another rotation draws nothing yet counts as success.
  if (!IsQuarterTurn(rotation)) return true;
  const long long L = TwipsToDotsX(printer, x);
  const long long T = TwipsToDotsY(printer, y);
  const long long c = moduleSize;
  const long long q = QuietModules(bQuietZone);
  const long long C = columns;
  const long long R = rows;
  QPainter& painter = *printer.painter;
  painter.save();
  // Antialiasing is off so that neighbouring squares meet on whole dots without blended edges;
  // restore() puts the hint back.
  painter.setRenderHint(QPainter::Antialiasing, false);
  size_t i = 0;
  for (long long r = 0; r < R; ++r) {
    for (long long k = 0; k < C; ++k, ++i) {
      const ModuleCell cell = *TurnedCell(rotation, r, k, C, R, static_cast<int>(q));
      // Cell coordinates are in modules, so each is scaled by c dots from the corner (L, T).
      const long long mx = L + c * cell.x;
      const long long my = T + c * cell.y;
      FillDots(painter, mx, my, mx + c, my + c, ModuleColour(IsDarkModule(modules[i]), colour));
    }
  }
  // White strips along the sides that were the symbol's right and bottom edges.
  const QColor white(Qt::white);
  switch (rotation) {
    case 0:
      // For example, with c 4, q 0 and a 10 x 10 symbol, this strip covers x L+40 to L+44, y T to
      // T+40, and the next one y T+40 to T+44, x L to L+44.
      FillDots(painter, L + c * (C + q), T, L + c * (C + q + 1), T + c * (R + q), white);
      FillDots(painter, L, T + c * (R + q), L + c * (C + 1), T + c * (R + q + 1), white);
      break;
    case 90:
      FillDots(painter, L, T + c * (C + q), L + c * (R + 1), T + c * (C + q + 1), white);
      // With q 0 this strip spans from one module left of L to L; with q 1 it spans from L to L+c.
      FillDots(painter, L - c * (1 - q), T + c * q, L + c * q, T + c * (C + 1 + q), white);
      break;
    case 180:
      FillDots(painter, L, T - c * (1 - q), L + c * (C + 1), T + c * q, white);
      FillDots(painter, L - c * (1 - q), T + c * q, L + c * q, T + c * (R + 1), white);
      break;
    default:  // 270
      FillDots(painter, L + c, T - c * (1 - q), L + c * (R + 1), T + c * q, white);
      FillDots(painter, L + c * (R + q), T, L + c * (R + q + 1), T + c * (C + 1), white);
      break;
  }
  painter.restore();
  return true;
}

}  // namespace qlt
