#include <QFile>
#include <cmath>
#include <optional>

#include "platform/picture/picture_codecs.h"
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
  if (!PictureFitsFile(header, file.size())) return {};
  QByteArray bytes = file.readAll();

  if (header.type == PictureFileType::kWmf) {
    const double dpi = metafileDpi > 0 ? metafileDpi : kTwipsPerInch / TwipsPerPixelX();
    QImage picture;
    if (const std::optional<QImage> played = PlayWmf(bytes, dpi)) {
      picture = *played;  // null when the metafile is over the limits
    } else if (const PictureCodecs* codecs = LoadedPictureCodecs()) {
      picture = codecs->drawMetafile(bytes, dpi);
    }
    SetResolution(picture, dpi, dpi);
    return picture;
  }
  // Without the coders' module a picture reads as one that cannot be read.
  const PictureCodecs* codecs = LoadedPictureCodecs();
  if (codecs == nullptr) return {};
  QImage picture = codecs->decode(std::move(bytes), CoderName(header.type));
  SetResolution(picture, header.dpiX, header.dpiY);
  return picture;
}

}  // namespace qlt
