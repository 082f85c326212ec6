#include "platform/picture/gm_image_bridge.h"

#include <QPainter>
#include <cmath>

namespace qlt {

namespace {

constexpr double kMetresPerInch = 0.0254;

QImage OnWhite(const QImage& picture) {
  if (!picture.hasAlphaChannel()) return picture.convertToFormat(QImage::Format_RGB32);
  QImage opaque(picture.size(), QImage::Format_RGB32);
  if (opaque.isNull()) return {};
  opaque.setDotsPerMeterX(picture.dotsPerMeterX());
  opaque.setDotsPerMeterY(picture.dotsPerMeterY());
  opaque.fill(Qt::white);
  QPainter painter(&opaque);
  painter.drawImage(0, 0, picture);
  return opaque;
}

}  // namespace

Magick::Image ToMagickImage(const QImage& picture) {
  const QImage rgbx = OnWhite(picture).convertToFormat(QImage::Format_RGBX8888);
  if (rgbx.isNull()) throw std::bad_alloc();
  // "P" skips the fourth byte of each pixel: the image has no alpha channel.
  Magick::Image image(static_cast<unsigned>(rgbx.width()), static_cast<unsigned>(rgbx.height()), "RGBP",
                      Magick::CharPixel, rgbx.constBits());
  image.resolutionUnits(Magick::PixelsPerInchResolution);
  image.density(Magick::Geometry(static_cast<unsigned>(std::lround(picture.dotsPerMeterX() * kMetresPerInch)),
                                 static_cast<unsigned>(std::lround(picture.dotsPerMeterY() * kMetresPerInch))));
  return image;
}

QImage FromMagickImage(Magick::Image& image) {
  // A CMYK picture (some JPEG files) would come out as raw ink amounts.
  if (image.colorSpace() != Magick::RGBColorspace) image.colorSpace(Magick::RGBColorspace);
  const auto width = static_cast<int>(image.columns());
  const auto height = static_cast<int>(image.rows());
  if (image.matte()) {
    QImage rgba(width, height, QImage::Format_RGBA8888);
    if (rgba.isNull()) return {};
    image.write(0, 0, image.columns(), image.rows(), "RGBA", Magick::CharPixel, rgba.bits());
    return OnWhite(rgba);
  }
  // Without a matte channel the opacity some coders leave behind means nothing: RGB alone.
  QImage rgb(width, height, QImage::Format_RGB888);
  if (rgb.isNull()) return {};
  for (int y = 0; y < height; ++y) image.write(0, y, image.columns(), 1, "RGB", Magick::CharPixel, rgb.scanLine(y));
  return rgb.convertToFormat(QImage::Format_RGB32);
}

}  // namespace qlt
