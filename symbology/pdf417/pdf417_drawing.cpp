#include "symbology/pdf417/pdf417_drawing.h"

#include <QPainter>

#include "symbology/symbol_placement.h"

namespace qlt {

namespace {

bool MakesSymbol(const ModuleMatrix& symbol, int16_t moduleWidth, int16_t rowHeight) {
  return !symbol.isEmpty() && moduleWidth > 0 && rowHeight > 0;
}

// The modules of a drawn row: the symbol's, then one light module.
int RowWidth(const ModuleMatrix& symbol) { return symbol.columns() + 1; }

// A module's box: its top-left corner and its size across and down.
struct Box {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

// On the surface, in twips: g the module width, l the row height, W the row's modules. The
// turned layouts step the rows by module widths, as the symbol was always laid out.
Box SurfaceBox(int16_t rotation, int q, double g, double l, double W, double R, double r, double k) {
  switch (rotation) {
    case 0:
      return {2 * g * q + g * k, 2 * g * q + l * r, g, l};
    case 90:
      return {l * (R - r) - g - 2 * g * (1 - q), 2 * g * q + g * k, l, g};
    case 180:
      return q == 1 ? Box{g * (W - k), l * (R - r) - g, g, l} : Box{g * (W - 2 - k), l * (R - r) - 3 * g, g, l};
    default:  // 270
      return q == 1 ? Box{2 * g + l * r, g * (W - k), l, g} : Box{l * r, g * (W - 2 - k), l, g};
  }
}

// On the printer, in dots from (L, T): m the module width, e the row height.
Box PrinterBox(int16_t rotation, double L, double T, double m, double e, double W, double R, double r,
               double k) {
  switch (rotation) {
    case 0:
      return {L + m * k, T + e * r, m, e};
    case 90:
      return {L + e * (R - r), T + m * (k + 2), e, m};
    case 180:
      return {L + m * (W - k), T + e * (R - r) - m, m, e};
    default:  // 270
      return {L + e * r + 2 * m, T + m * (W - k), e, m};
  }
}

}  // namespace

QSizeF Pdf417PictureTwips(const DeviceContext& printer, const ModuleMatrix& symbol, int16_t moduleWidth,
                          int16_t rowHeight, int16_t rotation, uint8_t bQuietZone) {
  if (!MakesSymbol(symbol, moduleWidth, rowHeight) || !IsQuarterTurn(rotation)) return {};
  const double g = DotsToWholeTwips(printer, moduleWidth);
  const double l = DotsToWholeTwips(printer, rowHeight);
  const int W = RowWidth(symbol);
  const int q = QuietModules(bQuietZone);
  // Along the rows and across them, before turning.
  const double along = q == 1 ? g * (W - 1) + 4 * g + 70 : g * (W - 2) + 80;
  const double across = q == 1 ? l * symbol.rows() + 4 * g + 70 : l * symbol.rows() + 80;
  const bool turned = rotation == 90 || rotation == 270;
  return {turned ? across : along, turned ? along : across};
}

bool DrawPdf417Picture(PictureSurface& surface, const DeviceContext& printer, const ModuleMatrix& symbol,
                       int16_t moduleWidth, int16_t rowHeight, int32_t colour, int16_t rotation, uint8_t bQuietZone) {
  if (!MakesSymbol(symbol, moduleWidth, rowHeight)) return false;
  const double g = DotsToWholeTwips(printer, moduleWidth);
  const double l = DotsToWholeTwips(printer, rowHeight);
  const int W = RowWidth(symbol);
  const int32_t rows = symbol.rows();
  const int q = QuietModules(bQuietZone);
  if (IsQuarterTurn(rotation)) {
    const QSizeF size = Pdf417PictureTwips(printer, symbol, moduleWidth, rowHeight, rotation, bQuietZone);
    if (!SizePictureSurface(surface, size.width(), size.height())) return false;
    QPainter painter(&surface.image);
    for (int32_t r = 0; r < rows; ++r) {
      for (int k = 0; k < W; ++k) {
        const Box b = SurfaceBox(rotation, q, g, l, W, rows, r, k);
        FillTwipsBox(surface, painter, b.x, b.y, b.width, b.height, ModuleColour(symbol.isDark(r, k), colour));
      }
    }
  } else {
    ClearPictureSurface(surface);
  }
  return true;
}

bool DrawPdf417(const DeviceContext& printer, const ModuleMatrix& symbol, double x, double y, int16_t moduleWidth,
                int16_t rowHeight, int32_t colour, int16_t rotation) {
  if (printer.painter == nullptr || !MakesSymbol(symbol, moduleWidth, rowHeight)) return false;
  if (!IsQuarterTurn(rotation)) return true;
  const auto L = static_cast<double>(TwipsToDotsX(printer, x));
  const auto T = static_cast<double>(TwipsToDotsY(printer, y));
  const int W = RowWidth(symbol);
  const int32_t rows = symbol.rows();
  // Modules and strips lie side by side, so they are filled a colour at a time.
  RectFills fills;
  for (int32_t r = 0; r < rows; ++r) {
    for (int k = 0; k < W; ++k) {
      const Box b = PrinterBox(rotation, L, T, moduleWidth, rowHeight, W, rows, r, k);
      const auto x1 = static_cast<long long>(b.x);
      const auto y1 = static_cast<long long>(b.y);
      FillDots(fills, x1, y1, x1 + static_cast<long long>(b.width), y1 + static_cast<long long>(b.height),
               ModuleColour(symbol.isDark(r, k), colour));
    }
  }
  fills.fill(*printer.painter);
  return true;
}

}  // namespace qlt
