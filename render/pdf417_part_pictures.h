#pragma once
// PDF417 parts (2D kinds 5 and 6, truncated): their pictures for the canvas and the previews,
// and the symbol drawn module by module on the printer's page. data is the part's data text
// for its data mode, in escape notation.

#include <QString>
#include <cstdint>

#include "platform/device_context.h"

namespace qlt {

// Writes the screen picture (module width and row height magnified by ScreenMagnification of
// iPdfHeight) and the bitmap at iPdfWidth x iPdfHeight printer dots a module, and sizes part n
// of the current document from that bitmap (mode as for MeasureTwoDPart). 0 when made; -1
// when the data has no symbol or a picture could not be written: the part then keeps its size
// and has no pictures.
int16_t MakePdf417Image(int16_t n, const QString& data, int16_t mode);

// Draws the symbol of part n on the printer's page from the part's position plus the offsets
// (twips; the document at 100 %). 0 when drawn; -1, with nothing drawn, when the data has no
// symbol or the printer has no page.
int16_t PrintPdf417(const DeviceContext& printer, int16_t n, const QString& data, double offsetX, double offsetY);

}  // namespace qlt
