#include <QFile>
#include <cmath>
#include <optional>

#include "platform/picture/picture_codecs.h"
#include "platform/picture/picture_file.h"
#include "platform/picture/picture_header.h"
#include "platform/picture/picture_limits.h"
#include "platform/picture/picture_scale.h"
#include "platform/picture/png_chunks.h"
#include "platform/picture/png_reduced.h"
#include "platform/picture/wmf_player.h"
#include "platform/regular_file.h"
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

// A metafile at dpi, or at the lower resolution that gives what is needed; either drawer marks
// the picture with the resolution it drew at.
QImage LoadMetafile(const QByteArray& bytes, double dpi, QSize needed) {
  if (const std::optional<QImage> played = PlayWmf(bytes, dpi, needed)) return *played;  // null: over the limits
  const PictureCodecs* codecs = LoadedPictureCodecs();
  return codecs != nullptr ? codecs->drawMetafile(bytes, dpi, needed) : QImage();
}

// The resolution a metafile is drawn at: the one asked for, else the screen's.
double MetafileDpi(double asked) { return asked > 0 ? asked : kTwipsPerInch / TwipsPerPixelX(); }

}  // namespace

QSize DecodedPictureSize(QByteArrayView bytes, double metafileDpi, QSize needed) {
  if (bytes.size() > kMaxPictureFileBytes) return {};
  const PictureHeader header = PictureHeaderOfBytes(bytes);
  if (header.type == PictureFileType::kUnknown || !PictureFitsFile(header, bytes.size())) return {};
  if (header.type != PictureFileType::kWmf) return ReducedPictureSize(header.decodedSize, needed);
  if (header.size.isEmpty() || header.dpiX <= 0) return {};
  // Its extent at the resolution, lowered as the drawing lowers it for what is needed.
  const QSizeF own = QSizeF(header.size) * (MetafileDpi(metafileDpi) / header.dpiX);
  const double scale = PictureReduction(own, needed);
  const double width = std::ceil(own.width() * scale);
  const double height = std::ceil(own.height() * scale);
  // Beyond the limits it is not drawn at all.
  if (!(width <= kMaxPictureSide && height <= kMaxPictureSide)) return {};
  const QSize size(static_cast<int>(width), static_cast<int>(height));
  return PictureSizeAllowed(size) ? size : QSize();
}

QImage LoadPicture(const QString& path, double metafileDpi, QSize needed, PictureHeader* fileHeader) {
  QFile file(path);
  if (!OpenRegularFile(file) || file.size() > kMaxPictureFileBytes) return {};
  return DecodePicture(file.readAll(), metafileDpi, needed, fileHeader);
}

QImage DecodePicture(QByteArray bytes, double metafileDpi, QSize needed, PictureHeader* fileHeader) {
  if (bytes.size() > kMaxPictureFileBytes) return {};
  const PictureHeader header = PictureHeaderOfBytes(bytes);
  if (fileHeader != nullptr) *fileHeader = header;
  if (header.type == PictureFileType::kUnknown || !PictureFitsFile(header, bytes.size())) return {};

  if (header.type == PictureFileType::kWmf) {
    return LoadMetafile(bytes, MetafileDpi(metafileDpi), needed);
  }
  const QSize own = header.decodedSize;
  const QSize size = ReducedPictureSize(own, needed);
  const bool reduced = size != own;
  QImage picture;
  if (reduced && header.type == PictureFileType::kPng) {
    // Our own reader averages the rows as they come; a damaged file is never decoded whole to
    // find the damage again: it is a picture that cannot be read.
    picture = DecodeReducedPng(bytes, size);
    if (picture.isNull()) return {};
  } else {
    // Without the coders' module a picture reads as one that cannot be read.
    const PictureCodecs* codecs = LoadedPictureCodecs();
    if (codecs == nullptr) return {};
    if (header.type == PictureFileType::kPng) KeepDecodedPngChunks(bytes);
    picture = codecs->decode(std::move(bytes), CoderName(header.type), reduced ? size : QSize());
  }
  SetResolution(picture, header.dpiX * size.width() / own.width(), header.dpiY * size.height() / own.height());
  return picture;
}

}  // namespace qlt
