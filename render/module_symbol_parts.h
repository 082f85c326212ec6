#pragma once
// DataMatrix and PDF417 parts (2D kinds 3 to 6): the pictures the canvas and the previews show
// of their symbol, and the symbol drawn module by module on the printer's page, both from the
// symbol's module matrix (two_d_symbol_data.h). data is the part's data text for its data mode,
// in escape notation.

#include <QSize>
#include <QString>
#include <optional>

#include "core/parts_rec.h"
#include "platform/device_context.h"
#include "platform/picture/picture_header.h"
#include "symbology/matrix/module_matrix.h"
#include "render/two_d_pictures.h"

namespace qlt {

// The symbol of the part's data by its 2D kind: DataMatrixModules or Pdf417Modules; nothing for
// another kind or data that has no symbol.
std::optional<ModuleMatrix> ModuleSymbolOf(const PartsRec& part, const QString& data);

// What a screen shows of the part's symbol (two_d_pictures.h): the screen picture, drawn on a
// picture box at the screen's resolution with modules magnified (ScreenMagnification of
// iCellSize, of iPdfHeight for PDF417), and the header of the printer picture at the part's own
// module sizes, found without drawing it. Nothing when either picture cannot be drawn.
std::optional<TwoDScreenPicture> ModuleSymbolScreenPicture(const PartsRec& part, const ModuleMatrix& symbol,
                                                           const PictureResolution& resolution);

// The sizes in pixels of the part's pictures, found without drawing them: nothing when either
// cannot be drawn, an empty size for a picture without a module (a rotation that is no quarter
// turn).
struct ModuleSymbolPictureSizes {
  QSize screen;
  QSize printer;
};
std::optional<ModuleSymbolPictureSizes> ModuleSymbolPictureSizesOf(const PartsRec& part, const ModuleMatrix& symbol,
                                                                   const PictureResolution& resolution);

// The header of the part's printer picture, which sizes the part, found without drawing it;
// nothing when its pictures cannot be drawn.
std::optional<PictureHeader> ModuleSymbolPrinterHeader(const PartsRec& part, const ModuleMatrix& symbol,
                                                       const PictureResolution& resolution);

// Whether the symbol, as the printer's page draws it for the part, is no larger than its
// pictures may be (platform/picture/picture_limits.h): a symbol no picture can show is not
// printed either.
bool ModuleSymbolPrintable(const PartsRec& part, const ModuleMatrix& symbol);

// Draws the symbol for the part on the printer's page with its top-left corner at the part's
// position plus the offsets (twips; the part at 100 %). False, with nothing drawn, when the
// printer has no page or the symbol no modules.
bool PrintModuleSymbol(const DeviceContext& printer, const PartsRec& part, const ModuleMatrix& symbol, double offsetX,
                       double offsetY);

}  // namespace qlt
