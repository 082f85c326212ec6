#pragma once
// Turning and writing pictures with GraphicsMagick, for the module's table (picture_codecs.h).

#include <QByteArray>
#include <QImage>

#include "platform/picture/picture_file.h"

namespace qlt {

// The picture turned clockwise by degrees onto the turned extent, uncovered areas white; a
// null image when GraphicsMagick cannot turn it.
QImage TurnWithGraphicsMagick(const QImage& picture, int degrees);

// The file's bytes: BMP uncompressed at 1, 4, 8 or 24 bits per pixel (SavePicture's rule),
// JPEG, PNG; empty when GraphicsMagick cannot make them.
QByteArray EncodeWithGraphicsMagick(const QImage& picture, PictureSaveFormat format, int bitsPerPixel);

}  // namespace qlt
