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

}  // namespace qlt
