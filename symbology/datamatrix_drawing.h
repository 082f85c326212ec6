#pragma once
// DataMatrix symbols drawn module by module from the library's module bytes (columns modules per
// row, rows rows, row by row from the top; see module_bytes.h): into a bitmap file through the
// picture surface, for the document window and the previews, or straight onto the printer.
// Modules are squares of moduleSize printer dots. The symbol turns clockwise by rotation (0, 90,
// 180 or 270; any other value draws no module). bQuietZone 1 means no quiet zone; every other
// value moves the symbol one module right and down.

#include <QString>
#include <cstdint>
#include <span>

#include "platform/device_context.h"
#include "symbology/picture_surface.h"

namespace qlt {

// Sizes the surface to the turned symbol (one module of quiet zone on every side when there is
// one, and 70 twips more across and down) and draws it there with modules of moduleSize printer
// dots rounded to whole twips; a rotation that is no quarter turn leaves the surface blank.
// False, with the surface as it was, when the bytes do not make a symbol (no rows or columns,
// too few bytes, no module size) or the surface cannot take the size.
bool DrawDataMatrixPicture(PictureSurface& surface, const DeviceContext& printer, std::span<const char> modules,
                           int32_t columns, int32_t rows, int16_t moduleSize, int32_t colour, int16_t rotation,
                           uint8_t bQuietZone);

// DrawDataMatrixPicture, then the surface saved as path & ".bmp". False, with nothing written,
// when no picture was drawn or the file cannot be written.
bool DrawDataMatrixFile(PictureSurface& surface, const DeviceContext& printer, const QString& path,
                        std::span<const char> modules, int32_t columns, int32_t rows,
                        int16_t moduleSize, int32_t colour, int16_t rotation, uint8_t bQuietZone);

// Draws the symbol on the printer with its top-left corner at (x, y) twips, then paints white the
// two module-wide strips along the sides that were its right and bottom edges before turning.
// False, with nothing drawn, when the bytes do not make a symbol or the printer has no painter.
bool DrawDataMatrix(const DeviceContext& printer, std::span<const char> modules, double x, double y,
                    int32_t columns, int32_t rows, int16_t moduleSize, int32_t colour,
                    int16_t rotation, uint8_t bQuietZone);

}  // namespace qlt
