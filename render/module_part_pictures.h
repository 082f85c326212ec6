#pragma once
// The steps the DataMatrix and PDF417 picture makers share: the symbol's bitmap is drawn once
// with magnified modules and kept as the screen picture, then at the printer's module size as
// the bitmap the part is measured from.

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/device_context.h"
#include "render/two_d_symbol_data.h"

namespace qlt {

// Writes base & ".bmp" with modules `magnification` times their size in printer dots; false
// when nothing was written.
using ModuleBitmapDrawing = std::function<bool(const SymbolModules& modules, const DeviceContext& printer,
                                               const QString& base, int magnification)>;

// Makes the pictures of part n of the current document from its modules (nothing: the data
// has no symbol) and sizes the part (mode as for MeasureTwoDPart). 0 when made; -1 when there
// is no symbol, no printer to measure on or a picture could not be written, and then the part
// keeps its size and has no pictures.
int16_t MakeModulePictures(int16_t n, int16_t mode, const std::optional<SymbolModules>& modules,
                           int16_t screenMagnification, const ModuleBitmapDrawing& drawBitmap);

}  // namespace qlt
