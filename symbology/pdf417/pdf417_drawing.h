#pragma once
// PDF417 symbols drawn module by module from their module matrix (each row from its start
// pattern to its stop pattern, or to the single dark module that ends a truncated row), with one
// light module after each row: onto the picture surface, for the document window and the
// previews, or straight onto the printer. Modules are moduleWidth printer dots wide and
// rowHeight dots high, dark ones in the colour and light ones white. The symbol turns clockwise
// by rotation (0, 90, 180 or 270; any other value draws no module).

#include <QSizeF>
#include <cstdint>

#include "platform/device_context.h"
#include "symbology/matrix/module_matrix.h"
#include "symbology/picture_surface.h"

namespace qlt {

// The size in twips of the surface DrawPdf417Picture draws the symbol on; an empty size when it
// draws none (no symbol, or a rotation that is no quarter turn).
QSizeF Pdf417PictureTwips(const DeviceContext& printer, const ModuleMatrix& symbol, int16_t moduleWidth,
                          int16_t rowHeight, int16_t rotation, uint8_t bQuietZone);

// Sizes the surface to the turned symbol (with a quiet zone of two modules unless bQuietZone is
// 1) and draws it with module width and row height in printer dots rounded to whole twips; a
// rotation that is no quarter turn leaves the surface blank. False, with the surface as it
// was, when there is no symbol (an empty matrix, no module width or row height) or the surface
// cannot take the size.
bool DrawPdf417Picture(PictureSurface& surface, const DeviceContext& printer, const ModuleMatrix& symbol,
                       int16_t moduleWidth, int16_t rowHeight, int32_t colour, int16_t rotation, uint8_t bQuietZone);

// Draws the symbol on the printer from (x, y) twips, without a quiet zone. False, with nothing
// drawn, when there is no symbol or the printer has no painter.
bool DrawPdf417(const DeviceContext& printer, const ModuleMatrix& symbol, double x, double y, int16_t moduleWidth,
                int16_t rowHeight, int32_t colour, int16_t rotation);

}  // namespace qlt
