#include "render/module_part_pictures.h"

#include "platform/picture/picture_file.h"
#include "render/measuring_printer.h"
#include "render/two_d_picture_files.h"

namespace qlt {

int16_t MakeModulePictures(int16_t n, int16_t mode, const std::optional<SymbolModules>& modules,
                           int16_t screenMagnification, const ModuleBitmapDrawing& drawBitmap) {
  const std::optional<DeviceContext> printer = MeasuringPrinter();
  if (!modules || !printer) {
    RemoveTwoDPictures(PresentTwoDPictureBase(n));
    return -1;
  }
  const QString base = TwoDPictureBase(n);
  if (base.isEmpty()) return -1;
  const QString bitmap = base + kMeasuredBitmapExtension;
  const bool made = drawBitmap(*modules, *printer, base, screenMagnification) &&
                    SaveScreenPicture(LoadPicture(bitmap), base) && drawBitmap(*modules, *printer, base, 1) &&
                    MeasureTwoDPart(n, bitmap, mode);
  if (!made) {
    RemoveTwoDPictures(base);
    return -1;
  }
  return 0;
}

}  // namespace qlt
