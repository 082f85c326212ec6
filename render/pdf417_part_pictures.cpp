#include "render/pdf417_part_pictures.h"

#include "core/document_slots.h"
#include "render/module_part_pictures.h"
#include "render/two_d_picture_files.h"
#include "render/two_d_symbol_data.h"
#include "symbology/pdf417_drawing.h"
#include "symbology/picture_surface.h"

namespace qlt {

int16_t MakePdf417Image(int16_t n, const QString& data, int16_t mode) {
  const PartsRec& part = Parts(DocNo, n);
  const auto drawBitmap = [&part](const SymbolModules& modules, const DeviceContext& printer, const QString& base,
                                  int magnification) {
    const int moduleWidth = magnification * part.iPdfWidth;
    const int rowHeight = magnification * part.iPdfHeight;
    if (moduleWidth > INT16_MAX || rowHeight > INT16_MAX) return false;
    PictureSurface surface = ScreenPictureSurface();
    return DrawPdf417File(surface, printer, base, modules.bytes, Pdf417Truncated(part), modules.columns, modules.rows,
                          static_cast<int16_t>(moduleWidth), static_cast<int16_t>(rowHeight), part.lBar2DColor,
                          part.iRotation, part.bQuietZone);
  };
  return MakeModulePictures(n, mode, Pdf417Modules(part, data), ScreenMagnification(part.iPdfHeight), drawBitmap);
}

int16_t PrintPdf417(const DeviceContext& printer, int16_t n, const QString& data, double offsetX, double offsetY) {
  const PartsRec& part = Parts(DocNo, n);
  const std::optional<SymbolModules> modules = Pdf417Modules(part, data);
  if (!modules) return -1;
  return DrawPdf417(printer, modules->bytes, Pdf417Truncated(part), part.dPosi_X + offsetX, part.dPosi_Y + offsetY,
                    modules->columns, modules->rows, part.iPdfWidth, part.iPdfHeight, part.lBar2DColor,
                    part.iRotation)
             ? int16_t{0}
             : int16_t{-1};
}

}  // namespace qlt
