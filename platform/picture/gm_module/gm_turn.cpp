/*
 * Turns a picture through GraphicsMagick, bringing the rotated copy back as a QImage; any thrown
 * failure gives a null image.
 */
#include <Magick++.h>

#include "platform/picture/gm_module/gm_codecs.h"
#include "platform/picture/gm_module/gm_image_bridge.h"
#include "platform/picture/gm_module/gm_session.h"

namespace qlt {

QImage TurnWithGraphicsMagick(const QImage& picture, int degrees) {
  StartGraphicsMagick();
  try {
    Magick::Image image = ToMagickImage(picture);
    // Set before the turn: uncovered corners take this colour.
    image.backgroundColor(Magick::Color("white"));
    image.rotate(degrees);  // clockwise, onto the larger extent
    return FromMagickImage(image);
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace qlt
