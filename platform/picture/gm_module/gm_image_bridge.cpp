#include "platform/picture/gm_module/gm_image_bridge.h"

#include <QPainter>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/picture/gm_module/gm_session.h"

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
  // Without a matte channel the opacity some coders leave behind means nothing: RGB alone,
  // row by row straight into the picture, so that no second copy of it is ever held.
  QImage picture(width, height, QImage::Format_RGB32);
  if (picture.isNull()) return {};
  std::vector<uint8_t> row(3 * static_cast<std::size_t>(width));
  for (int y = 0; y < height; ++y) {
    image.write(0, y, image.columns(), 1, "RGB", Magick::CharPixel, row.data());
    auto* pixels = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < width; ++x) pixels[x] = qRgb(row[3 * x], row[3 * x + 1], row[3 * x + 2]);
  }
  return picture;
}

QImage DecodeWithGraphicsMagick(QByteArray bytes, const char* coder, double metafileDpi, QSize size) {
  StartGraphicsMagick();
  try {
    Magick::Image image;
    image.quiet(true);  // warnings (a short file, say) leave what could be read
    image.magick(coder);
    image.subImage(0);
    image.subRange(1);
    if (metafileDpi > 0) {
      const auto dpi = static_cast<unsigned>(std::lround(metafileDpi));
      image.density(Magick::Geometry(dpi, dpi));
    }
    const Magick::Geometry scaled(static_cast<unsigned>(size.width()), static_cast<unsigned>(size.height()));
    // The JPEG coder's size hint: it decodes at the smallest eighth that still holds the size.
    if (!size.isEmpty() && std::strcmp(coder, "JPEG") == 0) image.size(scaled);
    {
      const Magick::Blob blob(bytes.constData(), static_cast<size_t>(bytes.size()));
      bytes = QByteArray();
      image.read(blob);
    }
    if (!size.isEmpty() && (image.columns() != scaled.width() || image.rows() != scaled.height())) {
      Magick::Geometry exact = scaled;
      exact.aspect(true);  // the size as it stands, not fitted to the decoded shape
      image.scale(exact);
    }
    return FromMagickImage(image);
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace qlt
