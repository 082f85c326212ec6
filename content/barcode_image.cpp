#include "content/barcode_image.h"

#include "content/barcode_drawing.h"
#include "content/barcode_print_data.h"
#include "symbology/bar_type_descriptor.h"
#include "symbology/databar/databar_image.h"

namespace qlt {

QImage MakeBarcodePicture(const PartsRec& part, const QString& data, int dpi) {
  if (FindBarType(part.iBarType) == nullptr) return {};
  const QString prepared = BarcodeSymbolData(part, data);
  if (BarTypeHas(part.iBarType, BarCap::kLinear)) return BarcodePicture(part, prepared, dpi);
  return BarTypeHas(part.iBarType, BarCap::kDataBar) ? RssPicture(part, prepared, dpi) : QImage();
}

int64_t BarcodePartPicturePixels(const PartsRec& part, const QString& data, int dpi) {
  if (FindBarType(part.iBarType) == nullptr) return 0;
  // The data MakeBarcodePicture draws: a linked part's without the separators it removes.
  const QString prepared = BarcodeSymbolData(part, data);
  if (BarTypeHas(part.iBarType, BarCap::kLinear)) return BarcodePicturePixels(part, prepared, dpi);
  return BarTypeHas(part.iBarType, BarCap::kDataBar) ? RssPicturePixels(part, prepared, dpi) : 0;
}

}  // namespace qlt
