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

// The size in twips of the part's picture on a picture box, its module sizes `magnification`
// times the part's: nothing when it cannot be drawn, an empty size when it draws no module.
std::optional<QSizeF> PictureTwips(const PartsRec& part, const ModuleMatrix& symbol, const DeviceContext& printer,
                                   int magnification) {
  if (symbol.isEmpty()) return std::nullopt;
  if (IsDataMatrix(part)) {
    const int moduleSize = magnification * part.iCellSize;
    if (moduleSize <= 0 || moduleSize > INT16_MAX) return std::nullopt;
    return DataMatrixPictureTwips(printer, symbol, static_cast<int16_t>(moduleSize), part.iRotation, part.bQuietZone);
  }
  const int moduleWidth = magnification * part.iPdfWidth;
  const int rowHeight = magnification * part.iPdfHeight;
  if (moduleWidth <= 0 || rowHeight <= 0 || moduleWidth > INT16_MAX || rowHeight > INT16_MAX) return std::nullopt;
  return Pdf417PictureTwips(printer, symbol, static_cast<int16_t>(moduleWidth), static_cast<int16_t>(rowHeight),
                            part.iRotation, part.bQuietZone);
}

// The symbol on a picture box at the screen's resolution, its module sizes `magnification`
// times the part's; nothing when it cannot be drawn.
std::optional<QImage> DrawnPicture(const PartsRec& part, const ModuleMatrix& symbol,
                                   const PictureResolution& resolution, int magnification) {
  PictureSurface surface{resolution.screenTwipsPerPixelX, resolution.screenTwipsPerPixelY, {}};
  if (!PictureTwips(part, symbol, resolution.printer, magnification)) return std::nullopt;
  const bool drawn =
      IsDataMatrix(part)
          ? DrawDataMatrixPicture(surface, resolution.printer, symbol, static_cast<int16_t>(magnification * part.iCellSize),
                                  part.lBar2DColor, part.iRotation, part.bQuietZone)
          : DrawPdf417Picture(surface, resolution.printer, symbol, static_cast<int16_t>(magnification * part.iPdfWidth),
                              static_cast<int16_t>(magnification * part.iPdfHeight), part.lBar2DColor, part.iRotation,
                              part.bQuietZone);
  if (!drawn) return std::nullopt;
  return surface.image;
}

// The size of the part's picture in pixels, as DrawnPicture would make it.
std::optional<QSize> PictureSize(const PartsRec& part, const ModuleMatrix& symbol, const PictureResolution& resolution,
                                 int magnification) {
  const std::optional<QSizeF> twips = PictureTwips(part, symbol, resolution.printer, magnification);
  if (!twips) return std::nullopt;
  if (twips->isEmpty()) return QSize();
  const PictureSurface surface{resolution.screenTwipsPerPixelX, resolution.screenTwipsPerPixelY, {}};
  const QSize pixels = PictureSurfaceSize(surface, twips->width(), twips->height());
  if (pixels.isEmpty()) return std::nullopt;
  return pixels;
}

int16_t MagnificationOf(const PartsRec& part) {
  return ScreenMagnification(IsDataMatrix(part) ? part.iCellSize : part.iPdfHeight);
}

}  // namespace

std::optional<ModuleMatrix> ModuleSymbolOf(const PartsRec& part, const QString& data) {
  if (IsDataMatrix(part)) return DataMatrixModules(part, data);
  if (Bar2DKindIs(part.iBar2DKind, Bar2DFamily::kPdf417)) return Pdf417Modules(part, data);
  return std::nullopt;
}

std::optional<TwoDScreenPicture> ModuleSymbolScreenPicture(const PartsRec& part, const ModuleMatrix& symbol,
                                                           const PictureResolution& resolution) {
  // The printer picture would only be read for its header: it is not drawn.
  const std::optional<PictureHeader> printer = ModuleSymbolPrinterHeader(part, symbol, resolution);
  if (!printer) return std::nullopt;
  std::optional<QImage> screen = DrawnPicture(part, symbol, resolution, MagnificationOf(part));
  if (!screen) return std::nullopt;
  return TwoDScreenPicture{*printer, std::move(*screen)};
}

std::optional<ModuleSymbolPictureSizes> ModuleSymbolPictureSizesOf(const PartsRec& part, const ModuleMatrix& symbol,
                                                                   const PictureResolution& resolution) {
  const std::optional<QSize> screen = PictureSize(part, symbol, resolution, MagnificationOf(part));
  const std::optional<QSize> printer = PictureSize(part, symbol, resolution, 1);
  if (!screen || !printer) return std::nullopt;
  return ModuleSymbolPictureSizes{*screen, *printer};
}

std::optional<PictureHeader> ModuleSymbolPrinterHeader(const PartsRec& part, const ModuleMatrix& symbol,
                                                       const PictureResolution& resolution) {
  const std::optional<ModuleSymbolPictureSizes> sizes = ModuleSymbolPictureSizesOf(part, symbol, resolution);
  if (!sizes) return std::nullopt;
  // As the picture box's bitmap states it.
  constexpr int kDepth = 32;
  return PictureHeaderOf(sizes->printer, kDepth, PictureSurfaceDotsPerMetre(resolution.screenTwipsPerPixelX),
                         PictureSurfaceDotsPerMetre(resolution.screenTwipsPerPixelY));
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
