#pragma once
// DataMatrix parts (2D kinds 3 and 4): their pictures for the canvas and the previews, and the
// symbol drawn module by module on the printer's page. data is the part's data text for its
// data mode, in escape notation.

#include <QString>
#include <cstdint>

#include "platform/device_context.h"

namespace qlt {

// Writes the screen picture (modules magnified by ScreenMagnification of iCellSize) and the
// bitmap of modules of iCellSize printer dots, and sizes part n of the current document from
// that bitmap (mode as for MeasureTwoDPart). 0 when made; -1 when the data has no symbol or a
// picture could not be written: the part then keeps its size and has no pictures.
int16_t MakeDataMatrixImage(int16_t n, const QString& data, int16_t mode);

// Draws the symbol of part n on the printer's page with its top-left corner at the part's
// position plus the offsets (twips; the document at 100 %). 0 when drawn; -1, with nothing
// drawn, when the data has no symbol or the printer has no page.
int16_t PrintDataMatrix(const DeviceContext& printer, int16_t n, const QString& data, double offsetX, double offsetY);

}  // namespace qlt
