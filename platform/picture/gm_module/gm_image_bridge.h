#pragma once
// Pictures between QImage and GraphicsMagick. Our pictures are opaque: whatever a file leaves
// transparent is white, as on a label.

#include <Magick++.h>

#include <QImage>
#include <QSize>

namespace qlt {

// The picture as an opaque RGB GraphicsMagick image, its resolution carried over. Throws what
// GraphicsMagick throws (a picture over the limits, for one).
Magick::Image ToMagickImage(const QImage& picture);

// The image as an RGB32 picture, transparent areas laid on white; a null image when memory for
// it cannot be had. Throws what GraphicsMagick throws.
QImage FromMagickImage(Magick::Image& image);

// The first picture of the bytes as the named coder alone decodes them (no other coder, nor
// any program GraphicsMagick might hand a file to, ever sees them), through FromMagickImage; a
// metafile drawn at metafileDpi. A picture decoded at more pixels than a non-empty `size` is
// scaled to it before it becomes a QImage; a JPEG file is decoded no larger than it needs to
// be for that (its coder leaves out the detail). A null image for bytes the coder refuses or a
// picture over the limits. The bytes are let go of as soon as GraphicsMagick holds its own copy.
QImage DecodeWithGraphicsMagick(QByteArray bytes, const char* coder, double metafileDpi = 0, QSize size = {});

}  // namespace qlt
