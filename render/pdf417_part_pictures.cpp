#include "render/pdf417_part_pictures.h"

#include "core/document_slots.h"
#include "render/module_part_pictures.h"
#include "render/two_d_picture_files.h"
#include "symbology/pdf417_drawing.h"

namespace qlt {

std::optional<TwoDPictures> MakePdf417Pictures(const PartsRec& part, const QString& data,
                                               const PictureResolution& resolution) {
  const auto draw = [&part](const SymbolModules& modules, const DeviceContext& printer, PictureSurface& surface,
                            int magnification) {
    const int moduleWidth = magnification * part.iPdfWidth;
    const int rowHeight = magnification * part.iPdfHeight;
    if (moduleWidth > INT16_MAX || rowHeight > INT16_MAX) return false;
    return DrawPdf417Picture(surface, printer, modules.bytes, Pdf417Truncated(part), modules.columns, modules.rows,
                             static_cast<int16_t>(moduleWidth), static_cast<int16_t>(rowHeight), part.lBar2DColor,
                             part.iRotation, part.bQuietZone);
  };
  return MakeModulePictures(Pdf417Modules(part, data), ScreenMagnification(part.iPdfHeight), resolution, draw);
}

int16_t MakePdf417Image(int16_t n, const QString& data, int16_t mode) {
  return WriteTwoDPictures(n, data, mode, &MakePdf417Pictures, kMeasuredBitmapExtension);
}

int16_t PrintPdf417(const DeviceContext& printer, const PartsRec& part, const SymbolModules& modules, double offsetX,
                    double offsetY) {
  return DrawPdf417(printer, modules.bytes, Pdf417Truncated(part), part.dPosi_X + offsetX, part.dPosi_Y + offsetY,
                    modules.columns, modules.rows, part.iPdfWidth, part.iPdfHeight, part.lBar2DColor, part.iRotation)
             ? int16_t{0}
             : int16_t{-1};
}

int16_t PrintPdf417(const DeviceContext& printer, int16_t n, const QString& data, double offsetX, double offsetY) {
  const PartsRec& part = Parts(DocNo, n);
  const std::optional<SymbolModules> modules = Pdf417Modules(part, data);
  return modules ? PrintPdf417(printer, part, *modules, offsetX, offsetY) : int16_t{-1};
}

}  // namespace qlt
