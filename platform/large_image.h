#pragma once
// Pictures of megabytes (a canvas, a printer's page) whose pixels lie in a large buffer
// (platform/large_buffer.h), so that filling them the first time does not fault a page at a
// time.

#include <QImage>
#include <QSize>

namespace qlt {

// A picture of `pixels` in the format, its pixels not yet set; a null picture when the size is
// empty or no memory is left, as QImage's own constructor gives. Only formats of 32 bits a
// pixel get a buffer of their own.
QImage MakeLargeImage(QSize pixels, QImage::Format format);

}  // namespace qlt
