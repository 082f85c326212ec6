/*
 * Turns a picture by whole degrees. A multiple of 360 is only converted to RGB32 and needs no
 * coders' module; any other angle needs the module and gives a null picture without it.
 */
#include "platform/picture/picture_codecs.h"
#include "platform/picture/picture_file.h"

namespace qlt {

QImage TurnPicture(const QImage& picture, int degrees) {
  if (picture.isNull()) return {};
  if (degrees % 360 == 0) return picture.convertToFormat(QImage::Format_RGB32);
  const PictureCodecs* codecs = LoadedPictureCodecs();
  if (codecs == nullptr) return {};
  QImage turned = codecs->turn(picture, degrees);
  if (turned.isNull()) return {};
  // 90, 270 or -90 swaps the two resolutions (% keeps the sign, so -90 % 180 is still nonzero);
  // 180 keeps them.
  const bool across = (degrees % 180) != 0;
  turned.setDotsPerMeterX(across ? picture.dotsPerMeterY() : picture.dotsPerMeterX());
  turned.setDotsPerMeterY(across ? picture.dotsPerMeterX() : picture.dotsPerMeterY());
  return turned;
}

}  // namespace qlt
