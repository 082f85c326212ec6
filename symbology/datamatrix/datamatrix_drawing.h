#pragma once
// DataMatrix symbols drawn module by module from their module matrix: onto the picture surface,
// for the document window and the previews, or straight onto the printer. Modules are squares
// of moduleSize printer dots, dark ones in the colour and light ones white. The symbol turns
// clockwise by rotation (0, 90, 180 or 270; any other value draws no module). bQuietZone 1
// means no quiet zone; every other value moves the symbol one module right and down.

#include <QSizeF>
#include <cstdint>

#include "platform/device_context.h"
#include "symbology/matrix/module_matrix.h"
#include "symbology/picture_surface.h"

namespace qlt {

// The size in twips of the surface DrawDataMatrixPicture draws the symbol on; an empty size
// when it draws none (no symbol, or a rotation that is no quarter turn).
QSizeF DataMatrixPictureTwips(const DeviceContext& printer, const ModuleMatrix& symbol, int16_t moduleSize,
                              int16_t rotation, uint8_t bQuietZone);

// Sizes the surface to the turned symbol (one module of quiet zone on every side when there is
// one, and 70 twips more across and down) and draws it there with modules of moduleSize printer
// dots rounded to whole twips; a rotation that is no quarter turn leaves the surface blank.
// False, with the surface as it was, when there is no symbol (an empty matrix, no module size)
// or the surface cannot take the size.
bool DrawDataMatrixPicture(PictureSurface& surface, const DeviceContext& printer, const ModuleMatrix& symbol,
                           int16_t moduleSize, int32_t colour, int16_t rotation, uint8_t bQuietZone);

// Draws the symbol on the printer with its top-left corner at (x, y) twips, then paints white the
// two module-wide strips along the sides that were its right and bottom edges before turning.
// False, with nothing drawn, when there is no symbol or the printer has no painter.
bool DrawDataMatrix(const DeviceContext& printer, const ModuleMatrix& symbol, double x, double y, int16_t moduleSize,
                    int32_t colour, int16_t rotation, uint8_t bQuietZone);

}  // namespace qlt
