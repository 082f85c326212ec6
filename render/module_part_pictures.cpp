/*
 * Draws a module symbol twice through the caller's drawing, each time on a new surface at the
 * screen's resolution: first magnified for the screen, then at magnification 1 for the printer
 * picture.
 */
#include "render/module_part_pictures.h"

namespace qlt {

std::optional<TwoDPictures> MakeModulePictures(const std::optional<SymbolModules>& modules,
                                               int16_t screenMagnification, const PictureResolution& resolution,
                                               const ModulePictureDrawing& draw) {
  if (!modules) return std::nullopt;
  const auto drawn = [&](int magnification) -> std::optional<QImage> {
    PictureSurface surface{resolution.screenTwipsPerPixelX, resolution.screenTwipsPerPixelY, {}};
    if (!draw(*modules, resolution.printer, surface, magnification)) return std::nullopt;
    return surface.image;
  };
  const std::optional<QImage> screen = drawn(screenMagnification);
  // A failure of either drawing returns nothing, never a pair with one picture missing.
  if (!screen) return std::nullopt;
  const std::optional<QImage> printer = drawn(1);
  if (!printer) return std::nullopt;
  return TwoDPictures{*printer, *screen};
}

}  // namespace qlt
