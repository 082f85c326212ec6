#include <Magick++.h>

#include "platform/picture/gm_module/gm_codecs.h"
#include "platform/picture/gm_module/gm_image_bridge.h"
#include "platform/picture/gm_module/gm_session.h"

namespace qlt {

namespace {

constexpr unsigned kJpegQuality = 95;

int BmpBitsPerPixel(int bitsPerPixel) {
  if (bitsPerPixel <= 0) return 24;  // a depth nobody knows: true colour loses nothing
  if (bitsPerPixel <= 1) return 1;
  if (bitsPerPixel <= 4) return 4;
  if (bitsPerPixel <= 8) return 8;
  return 24;
}

// BMP at a chosen depth: the coder takes the smallest depth the colour table allows, so the
// table is filled up to the size of the depth asked for.
void SetBmpDepth(Magick::Image& image, int bitsPerPixel) {
  const int depth = BmpBitsPerPixel(bitsPerPixel);
  switch (depth) {
    case 1: image.type(Magick::BilevelType); break;
    case 4:
    case 8: {
      const unsigned colours = depth == 4 ? 16 : 256;
      image.quantizeColors(colours);
      image.quantize();
      image.type(Magick::PaletteType);
      image.colorMapSize(colours);
      break;
    }
    default: image.type(Magick::TrueColorType); break;
  }
  image.compressType(Magick::NoCompression);
}

}  // namespace

QByteArray EncodeWithGraphicsMagick(const QImage& picture, PictureSaveFormat format, int bitsPerPixel) {
  StartGraphicsMagick();
  try {
    Magick::Image image = ToMagickImage(picture);
    Magick::Blob blob;
    switch (format) {
      case PictureSaveFormat::kBmp:
        SetBmpDepth(image, bitsPerPixel);
        image.write(&blob, "BMP3");  // the Windows 3 header every reader knows
        break;
      case PictureSaveFormat::kJpeg:
        image.type(Magick::TrueColorType);
        image.quality(kJpegQuality);
        image.write(&blob, "JPEG");
        break;
      case PictureSaveFormat::kPng:
        image.depth(8);
        image.write(&blob, "PNG");
        break;
    }
    return QByteArray(static_cast<const char*>(blob.data()), static_cast<qsizetype>(blob.length()));
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace qlt
