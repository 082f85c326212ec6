#include "render/datamatrix_part_pictures.h"

#include "core/document_slots.h"
#include "render/module_part_pictures.h"
#include "render/two_d_picture_files.h"
#include "symbology/datamatrix_drawing.h"

namespace qlt {

std::optional<TwoDPictures> MakeDataMatrixPictures(const PartsRec& part, const QString& data,
                                                   const PictureResolution& resolution) {
  const auto draw = [&part](const SymbolModules& modules, const DeviceContext& printer, PictureSurface& surface,
                            int magnification) {
    const int moduleSize = magnification * part.iCellSize;
    if (moduleSize > INT16_MAX) return false;
    return DrawDataMatrixPicture(surface, printer, modules.bytes, modules.columns, modules.rows,
                                 static_cast<int16_t>(moduleSize), part.lBar2DColor, part.iRotation, part.bQuietZone);
  };
  return MakeModulePictures(DataMatrixModules(part, data), ScreenMagnification(part.iCellSize), resolution, draw);
}

int16_t MakeDataMatrixImage(int16_t n, const QString& data, int16_t mode) {
  return WriteTwoDPictures(n, data, mode, &MakeDataMatrixPictures, kMeasuredBitmapExtension);
}

int16_t PrintDataMatrix(const DeviceContext& printer, const PartsRec& part, const SymbolModules& modules,
                        double offsetX, double offsetY) {
  return DrawDataMatrix(printer, modules.bytes, part.dPosi_X + offsetX, part.dPosi_Y + offsetY, modules.columns,
                        modules.rows, part.iCellSize, part.lBar2DColor, part.iRotation, part.bQuietZone)
             ? int16_t{0}
             : int16_t{-1};
}

int16_t PrintDataMatrix(const DeviceContext& printer, int16_t n, const QString& data, double offsetX, double offsetY) {
  const PartsRec& part = Parts(DocNo, n);
  const std::optional<SymbolModules> modules = DataMatrixModules(part, data);
  return modules ? PrintDataMatrix(printer, part, *modules, offsetX, offsetY) : int16_t{-1};
}

}  // namespace qlt
