#pragma once
// The picture coders on GraphicsMagick. GraphicsMagick and the libraries of its formats (HEIF,
// AV1, JPEG XL, TIFF, WebP and more) are many, and loading them delayed every start; they are
// loaded with the module gm_module/ builds, when the first picture is read, turned or written.

#include <QByteArray>
#include <QImage>
#include <QSize>

#include "platform/picture/picture_file.h"

namespace qlt {

// What the module does (gm_module/ holds the routines). Every call catches what GraphicsMagick
// throws and answers a null image or empty bytes instead.
struct PictureCodecs {
  // The first picture of the bytes as the named coder alone decodes them ("BMP", "JPEG", ...),
  // at `size` pixels (no more than the picture's own on either side); an empty size: at the
  // picture's own.
  QImage (*decode)(QByteArray bytes, const char* coder, QSize size);
  // A metafile our own player does not draw, at dpi dots per inch, or evenly smaller where
  // `needed` asks for fewer pixels (picture_scale.h).
  QImage (*drawMetafile)(const QByteArray& bytes, double dpi, QSize needed);
  // The picture turned clockwise (TurnPicture).
  QImage (*turn)(const QImage& picture, int degrees);
  // The bytes of the picture's file in the format (SavePicture).
  QByteArray (*encode)(const QImage& picture, PictureSaveFormat format, int bitsPerPixel);
};

// The module's routines, loaded on the first call; nullptr when the module cannot be loaded,
// and every picture then reads, turns and writes as one that cannot be.
const PictureCodecs* LoadedPictureCodecs();

}  // namespace qlt
