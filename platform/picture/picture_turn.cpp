#include <Magick++.h>

#include "platform/picture/gm_image_bridge.h"
#include "platform/picture/gm_session.h"
#include "platform/picture/picture_file.h"

namespace qlt {

QImage TurnPicture(const QImage& picture, int degrees) {
  if (picture.isNull()) return {};
  if (degrees % 360 == 0) return picture.convertToFormat(QImage::Format_RGB32);
  StartGraphicsMagick();
  try {
    Magick::Image image = ToMagickImage(picture);
    image.backgroundColor(Magick::Color("white"));
    image.rotate(degrees);  // clockwise, onto the larger extent
    QImage turned = FromMagickImage(image);
    const bool across = (degrees % 180) != 0;
    turned.setDotsPerMeterX(across ? picture.dotsPerMeterY() : picture.dotsPerMeterX());
    turned.setDotsPerMeterY(across ? picture.dotsPerMeterX() : picture.dotsPerMeterY());
    return turned;
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace qlt
