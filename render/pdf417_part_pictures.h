#pragma once
// PDF417 parts (2D kinds 5 and 6, truncated): their pictures for the canvas and the previews,
// and the symbol drawn module by module on the printer's page. data is the part's data text
// for its data mode, in escape notation.

#include <QString>
#include <cstdint>
#include <optional>

#include "core/parts_rec.h"
#include "platform/device_context.h"
#include "render/two_d_pictures.h"
#include "render/two_d_symbol_data.h"

namespace qlt {

// The pictures of the part (two_d_pictures.h); nothing when the data has no symbol.
std::optional<TwoDPictures> MakePdf417Pictures(const PartsRec& part, const QString& data,
                                               const PictureResolution& resolution);

// Writes the part's pictures for part n of the current document (the screen picture and the
// bitmap at iPdfWidth x iPdfHeight printer dots a module) and sizes the part from that bitmap
// (mode as for MeasureTwoDPart). 0 when made; -1 when the data has no symbol or a picture could
// not be written: the part then keeps its size and has no pictures.
int16_t MakePdf417Image(int16_t n, const QString& data, int16_t mode);

// Draws the symbol of the modules for the part on the printer's page from the part's position
// plus the offsets (twips; the part at 100 %). 0 when drawn; -1, with nothing drawn, when the
// modules make no symbol or the printer has no page.
int16_t PrintPdf417(const DeviceContext& printer, const PartsRec& part, const SymbolModules& modules, double offsetX,
                    double offsetY);
// The same for part n of the current document and the symbol of its data; -1 also when the
// data has no symbol.
int16_t PrintPdf417(const DeviceContext& printer, int16_t n, const QString& data, double offsetX, double offsetY);

}  // namespace qlt
