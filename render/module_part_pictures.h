#pragma once
// The steps the DataMatrix and PDF417 picture makers share: the symbol is drawn once with
// magnified modules as the screen picture, then at the printer's module size as the bitmap the
// part is measured from, each on a picture box at the screen's resolution.

#include <cstdint>
#include <functional>
#include <optional>

#include "render/two_d_pictures.h"
#include "render/two_d_symbol_data.h"
#include "symbology/picture_surface.h"

namespace qlt {

// Draws the modules on the surface with modules `magnification` times their size in printer
// dots; false when nothing was drawn.
using ModulePictureDrawing = std::function<bool(const SymbolModules& modules, const DeviceContext& printer,
                                                PictureSurface& surface, int magnification)>;

// The pictures of a symbol of modules (nothing: the data has no symbol); nothing when a picture
// cannot be drawn.
std::optional<TwoDPictures> MakeModulePictures(const std::optional<SymbolModules>& modules,
                                               int16_t screenMagnification, const PictureResolution& resolution,
                                               const ModulePictureDrawing& draw);

}  // namespace qlt
