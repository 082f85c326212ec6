#include "render/datamatrix_part_pictures.h"

#include "core/document_slots.h"
#include "render/module_part_pictures.h"
#include "render/two_d_picture_files.h"
#include "render/two_d_symbol_data.h"
#include "symbology/datamatrix_drawing.h"
#include "symbology/picture_surface.h"

namespace qlt {

int16_t MakeDataMatrixImage(int16_t n, const QString& data, int16_t mode) {
  const PartsRec& part = Parts(DocNo, n);
  const auto drawBitmap = [&part](const SymbolModules& modules, const DeviceContext& printer, const QString& base,
                                  int magnification) {
    const int moduleSize = magnification * part.iCellSize;
    if (moduleSize > INT16_MAX) return false;
    PictureSurface surface = ScreenPictureSurface();
    return DrawDataMatrixFile(surface, printer, base, modules.bytes, modules.columns, modules.rows,
                              static_cast<int16_t>(moduleSize), part.lBar2DColor, part.iRotation, part.bQuietZone);
  };
  return MakeModulePictures(n, mode, DataMatrixModules(part, data), ScreenMagnification(part.iCellSize), drawBitmap);
}

int16_t PrintDataMatrix(const DeviceContext& printer, int16_t n, const QString& data, double offsetX, double offsetY) {
  const PartsRec& part = Parts(DocNo, n);
  const std::optional<SymbolModules> modules = DataMatrixModules(part, data);
  if (!modules) return -1;
  return DrawDataMatrix(printer, modules->bytes, part.dPosi_X + offsetX, part.dPosi_Y + offsetY, modules->columns,
                        modules->rows, part.iCellSize, part.lBar2DColor, part.iRotation, part.bQuietZone)
             ? int16_t{0}
             : int16_t{-1};
}

}  // namespace qlt
