#pragma once
// PDF417 symbols drawn module by module from the library's module bytes (codewords codewords per
// row, rows rows; see pdf417_row_pattern.h for a row's modules): into a bitmap file through the
// picture surface, for the document window and the previews, or straight onto the printer.
// Modules are moduleWidth printer dots wide and rowHeight dots high. truncated not 0 draws
// truncated PDF417. The symbol turns clockwise by rotation (0, 90, 180 or 270; any other value
// draws no module).

#include <QString>
#include <cstdint>
#include <span>

#include "platform/device_context.h"
#include "symbology/picture_surface.h"

namespace qlt {

// Sizes the surface to the turned symbol (with a quiet zone of two modules unless bQuietZone is
// 1) and draws it with module width and row height in printer dots rounded to whole twips; a
// rotation that is no quarter turn leaves the surface blank. False, with the surface as it
// was, when the bytes do not make a symbol (no rows or codewords, too few bytes, no module
// width or row height) or the surface cannot take the size.
bool DrawPdf417Picture(PictureSurface& surface, const DeviceContext& printer, std::span<const char> modules,
                       int16_t truncated, int32_t codewords, int32_t rows, int16_t moduleWidth, int16_t rowHeight,
                       int32_t colour, int16_t rotation, uint8_t bQuietZone);

// DrawPdf417Picture, then the surface saved as path & ".bmp". False, with nothing written, when
// no picture was drawn or the file cannot be written.
bool DrawPdf417File(PictureSurface& surface, const DeviceContext& printer, const QString& path,
                    std::span<const char> modules, int16_t truncated, int32_t codewords,
                    int32_t rows, int16_t moduleWidth, int16_t rowHeight, int32_t colour,
                    int16_t rotation, uint8_t bQuietZone);

// Draws the symbol on the printer from (x, y) twips, without a quiet zone. False, with nothing
// drawn, when the bytes do not make a symbol or the printer has no painter.
bool DrawPdf417(const DeviceContext& printer, std::span<const char> modules, int16_t truncated,
                double x, double y, int32_t codewords, int32_t rows, int16_t moduleWidth,
                int16_t rowHeight, int32_t colour, int16_t rotation);

}  // namespace qlt
