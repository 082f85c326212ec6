#include "render/module_symbol_parts.h"

#include <cstdint>

#include "platform/picture/picture_limits.h"
#include "render/two_d_symbol_data.h"
#include "symbology/bar2d_descriptor.h"
#include "symbology/datamatrix/datamatrix_drawing.h"
#include "symbology/pdf417/pdf417_drawing.h"

namespace qlt {

namespace {

bool IsDataMatrix(const PartsRec& part) { return Bar2DKindIs(part.iBar2DKind, Bar2DFamily::kDataMatrix); }

// The symbol on a picture box at the screen's resolution, its module sizes `magnification`
// times the part's; nothing when it cannot be drawn.
std::optional<QImage> DrawnPicture(const PartsRec& part, const ModuleMatrix& symbol,
                                   const PictureResolution& resolution, int magnification) {
  PictureSurface surface{resolution.screenTwipsPerPixelX, resolution.screenTwipsPerPixelY, {}};
  bool drawn = false;
  if (IsDataMatrix(part)) {
    const int moduleSize = magnification * part.iCellSize;
    drawn = moduleSize <= INT16_MAX && DrawDataMatrixPicture(surface, resolution.printer, symbol,
                                                             static_cast<int16_t>(moduleSize), part.lBar2DColor,
                                                             part.iRotation, part.bQuietZone);
  } else {
    const int moduleWidth = magnification * part.iPdfWidth;
    const int rowHeight = magnification * part.iPdfHeight;
    drawn = moduleWidth <= INT16_MAX && rowHeight <= INT16_MAX &&
            DrawPdf417Picture(surface, resolution.printer, symbol, static_cast<int16_t>(moduleWidth),
                              static_cast<int16_t>(rowHeight), part.lBar2DColor, part.iRotation, part.bQuietZone);
  }
  if (!drawn) return std::nullopt;
  return surface.image;
}

}  // namespace

std::optional<ModuleMatrix> ModuleSymbolOf(const PartsRec& part, const QString& data) {
  if (IsDataMatrix(part)) return DataMatrixModules(part, data);
  if (Bar2DKindIs(part.iBar2DKind, Bar2DFamily::kPdf417)) return Pdf417Modules(part, data);
  return std::nullopt;
}

std::optional<TwoDPictures> MakeModuleSymbolPictures(const PartsRec& part, const QString& data,
                                                     const PictureResolution& resolution) {
  const std::optional<ModuleMatrix> symbol = ModuleSymbolOf(part, data);
  if (!symbol) return std::nullopt;
  const int16_t magnification = ScreenMagnification(IsDataMatrix(part) ? part.iCellSize : part.iPdfHeight);
  const std::optional<QImage> screen = DrawnPicture(part, *symbol, resolution, magnification);
  if (!screen) return std::nullopt;
  const std::optional<QImage> printer = DrawnPicture(part, *symbol, resolution, 1);
  if (!printer) return std::nullopt;
  return TwoDPictures{*printer, *screen};
}

bool ModuleSymbolPrintable(const PartsRec& part, const ModuleMatrix& symbol) {
  const int64_t columns = symbol.columns();
  const int64_t rows = symbol.rows();
  // Sizes of no dots draw nothing, as they always did.
  if (IsDataMatrix(part)) {
    // The quiet zone on each side, and the white strip beyond it.
    const int64_t cell = part.iCellSize;
    return cell <= 0 || PictureSizeAllowed((columns + 3) * cell, (rows + 3) * cell);
  }
  // A light module ends each row; two more stand beside the rows, turned or not.
  const int64_t moduleWidth = part.iPdfWidth;
  const int64_t rowHeight = part.iPdfHeight;
  return moduleWidth <= 0 || rowHeight <= 0 ||
         PictureSizeAllowed((columns + 3) * moduleWidth, (rows + 1) * rowHeight + moduleWidth);
}

bool PrintModuleSymbol(const DeviceContext& printer, const PartsRec& part, const ModuleMatrix& symbol, double offsetX,
                       double offsetY) {
  const double x = part.dPosi_X + offsetX;
  const double y = part.dPosi_Y + offsetY;
  if (IsDataMatrix(part)) {
    return DrawDataMatrix(printer, symbol, x, y, part.iCellSize, part.lBar2DColor, part.iRotation, part.bQuietZone);
  }
  return DrawPdf417(printer, symbol, x, y, part.iPdfWidth, part.iPdfHeight, part.lBar2DColor, part.iRotation);
}

}  // namespace qlt
