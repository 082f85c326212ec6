#include <Magick++.h>

#include <QFile>
#include <cmath>
#include <optional>

#include "platform/picture/gm_image_bridge.h"
#include "platform/picture/gm_session.h"
#include "platform/picture/picture_file.h"
#include "platform/picture/picture_header.h"
#include "platform/picture/picture_limits.h"
#include "platform/picture/wmf_player.h"
#include "platform/screen_metrics.h"

namespace qlt {

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kInchesPerMetre = 1 / 0.0254;

const char* CoderName(PictureFileType type) {
  switch (type) {
    case PictureFileType::kBmp: return "BMP";
    case PictureFileType::kJpeg: return "JPEG";
    case PictureFileType::kPcx: return "PCX";
    case PictureFileType::kGif: return "GIF";
    case PictureFileType::kPng: return "PNG";
    case PictureFileType::kWmf: return "WMF";
    case PictureFileType::kUnknown: break;
  }
  return nullptr;
}

// Only the coder of the format we found decodes the file: no other coder (nor any program
// GraphicsMagick might hand a file to) ever sees it. Only the first picture of a file counts.
QImage DecodeWithGraphicsMagick(const QByteArray& bytes, PictureFileType type, double metafileDpi) {
  StartGraphicsMagick();
  try {
    Magick::Image image;
    image.quiet(true);  // warnings (a short file, say) leave what could be read
    image.magick(CoderName(type));
    image.subImage(0);
    image.subRange(1);
    if (type == PictureFileType::kWmf) {
      const auto dpi = static_cast<unsigned>(std::lround(metafileDpi));
      image.density(Magick::Geometry(dpi, dpi));
    }
    image.read(Magick::Blob(bytes.constData(), static_cast<size_t>(bytes.size())));
    return FromMagickImage(image);
  } catch (const std::exception&) {
    return {};
  }
}

void SetResolution(QImage& picture, double dpiX, double dpiY) {
  if (dpiX > 0) picture.setDotsPerMeterX(static_cast<int>(std::lround(dpiX * kInchesPerMetre)));
  if (dpiY > 0) picture.setDotsPerMeterY(static_cast<int>(std::lround(dpiY * kInchesPerMetre)));
}

}  // namespace

QImage LoadPicture(const QString& path, double metafileDpi) {
  const PictureHeader header = ReadPictureHeader(path);
  if (header.type == PictureFileType::kUnknown) return {};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPictureFileBytes) return {};
  const QByteArray bytes = file.readAll();

  if (header.type == PictureFileType::kWmf) {
    const double dpi = metafileDpi > 0 ? metafileDpi : kTwipsPerInch / TwipsPerPixelX();
    QImage picture;
    if (const std::optional<QImage> played = PlayWmf(bytes, dpi)) {
      picture = *played;  // null when the metafile is over the limits
    } else {
      picture = DecodeWithGraphicsMagick(bytes, header.type, dpi);
    }
    SetResolution(picture, dpi, dpi);
    return picture;
  }
  QImage picture = DecodeWithGraphicsMagick(bytes, header.type, 0);
  SetResolution(picture, header.dpiX, header.dpiY);
  return picture;
}

}  // namespace qlt
