/*
 * Turns a 2D part's data into the pictures drawn of it, encoding again on each call. QR-family
 * kinds go through a QR part symbol and every other kind through a module matrix. The screen
 * picture and the printer picture's header come from the same symbol and resolution. No result is
 * given when the data makes no symbol or a picture cannot be had.
 */
#include "render/two_d_pictures.h"

#include "platform/screen_metrics.h"
#include "render/measuring_printer.h"
#include "render/module_symbol_parts.h"
#include "render/qr_part_picture.h"
#include "symbology/bar2d_descriptor.h"

namespace qlt {

std::optional<PictureResolution> PrinterPictureResolution(int dpi) {
  const std::optional<DeviceContext> printer = MeasuringPrinter(dpi);
  // Without a measuring printer at that dpi there is no resolution; otherwise the printer's
  // context is paired with the screen's twips per pixel.
  if (!printer) return std::nullopt;
  return PictureResolution{*printer, TwipsPerPixelX(), TwipsPerPixelY()};
}

int16_t ScreenMagnification(int16_t dots) {
  // Example: 120 dots fall under 150, so the magnification is 2; 150 and above draw at 1.
  if (dots < 50) return 4;
  if (dots < 100) return 3;
  if (dots < 150) return 2;
  return 1;
}

std::optional<TwoDScreenPicture> MakeTwoDScreenPicture(const PartsRec& part, const QString& data,
                                                       const PictureResolution& resolution) {
  if (Bar2DKindIs(part.iBar2DKind, Bar2DFamily::kQr)) {
    const std::optional<QrPartSymbol> symbol = MakeQrPartSymbol(part, data);
    if (!symbol) return std::nullopt;
    return TwoDScreenPictureOf(part, *symbol, resolution);
  }
  const std::optional<ModuleMatrix> symbol = ModuleSymbolOf(part, data);
  if (!symbol) return std::nullopt;
  return TwoDScreenPictureOf(part, *symbol, resolution);
}

std::optional<TwoDScreenPicture> TwoDScreenPictureOf(const PartsRec& part, const QrPartSymbol& symbol,
                                                     const PictureResolution& resolution) {
  TwoDScreenPicture made{QrPrinterHeader(symbol, part, resolution.printer), QrScreenPicture(symbol, part, resolution)};
  // Both pictures must be had: an unknown printer picture type or a null screen image gives
  // nothing.
  if (made.printer.type == PictureFileType::kUnknown || made.screen.isNull()) return std::nullopt;
  return made;
}

std::optional<TwoDScreenPicture> TwoDScreenPictureOf(const PartsRec& part, const ModuleMatrix& symbol,
                                                     const PictureResolution& resolution) {
  return ModuleSymbolScreenPicture(part, symbol, resolution);
}

std::optional<PictureHeader> TwoDPrinterHeader(const PartsRec& part, const QString& data,
                                               const PictureResolution& resolution) {
  // Only the printer picture's header is made here, never the screen picture.
  if (Bar2DKindIs(part.iBar2DKind, Bar2DFamily::kQr)) {
    const std::optional<QrPartSymbol> symbol = MakeQrPartSymbol(part, data);
    if (!symbol) return std::nullopt;
    const PictureHeader header = QrPrinterHeader(*symbol, part, resolution.printer);
    if (header.type == PictureFileType::kUnknown) return std::nullopt;
    return header;
  }
  const std::optional<ModuleMatrix> symbol = ModuleSymbolOf(part, data);
  if (!symbol) return std::nullopt;
  return ModuleSymbolPrinterHeader(part, *symbol, resolution);
}

}  // namespace qlt
