#include "render/two_d_pictures.h"

#include "platform/screen_metrics.h"
#include "render/datamatrix_part_pictures.h"
#include "render/measuring_printer.h"
#include "render/pdf417_part_pictures.h"
#include "render/qr_part_picture.h"

namespace qlt {

std::optional<PictureResolution> CurrentPictureResolution() {
  const std::optional<DeviceContext> printer = MeasuringPrinter();
  if (!printer) return std::nullopt;
  return PictureResolution{*printer, TwipsPerPixelX(), TwipsPerPixelY()};
}

namespace {

bool IsQrKind(int16_t kind) { return kind >= 0 && kind <= 2; }

}  // namespace

std::optional<TwoDPictures> MakeTwoDPictures(const PartsRec& part, const QString& data,
                                             const PictureResolution& resolution) {
  switch (part.iBar2DKind) {
    case 0:
    case 1:
    case 2: return MakeQrPictures(part, data, resolution);
    case 3:
    case 4: return MakeDataMatrixPictures(part, data, resolution);
    case 5:
    case 6: return MakePdf417Pictures(part, data, resolution);
    default: return std::nullopt;
  }
}

std::optional<TwoDScreenPicture> MakeTwoDScreenPicture(const PartsRec& part, const QString& data,
                                                       const PictureResolution& resolution) {
  if (IsQrKind(part.iBar2DKind)) {
    const std::optional<QrPartSymbol> symbol = MakeQrPartSymbol(part, data);
    if (!symbol) return std::nullopt;
    TwoDScreenPicture made{QrPrinterHeader(*symbol, part, resolution.printer), QrScreenPicture(*symbol, part, resolution)};
    if (made.printer.type == PictureFileType::kUnknown || made.screen.isNull()) return std::nullopt;
    return made;
  }
  const std::optional<TwoDPictures> pictures = MakeTwoDPictures(part, data, resolution);
  if (!pictures) return std::nullopt;
  return TwoDScreenPicture{PictureHeaderOf(pictures->printer), pictures->screen};
}

std::optional<PictureHeader> TwoDPrinterHeader(const PartsRec& part, const QString& data,
                                               const PictureResolution& resolution) {
  if (IsQrKind(part.iBar2DKind)) {
    const std::optional<QrPartSymbol> symbol = MakeQrPartSymbol(part, data);
    if (!symbol) return std::nullopt;
    const PictureHeader header = QrPrinterHeader(*symbol, part, resolution.printer);
    if (header.type == PictureFileType::kUnknown) return std::nullopt;
    return header;
  }
  const std::optional<TwoDPictures> pictures = MakeTwoDPictures(part, data, resolution);
  if (!pictures) return std::nullopt;
  return PictureHeaderOf(pictures->printer);
}

}  // namespace qlt
