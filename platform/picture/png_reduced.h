#pragma once
// PNG files decoded straight to a smaller size. The rows are read one at a time and each is
// averaged into the row of the smaller picture it falls on, so that a file of 8192 x 8192
// pixels costs the smaller picture and one row of the file, not the quarter gigabyte of the
// whole picture. libpng reads within limits (picture_limits.h) whatever the file's chunks claim.

#include <QByteArrayView>
#include <QImage>
#include <QSize>

namespace qlt {

// The picture of the PNG file's bytes at `size` pixels, which are no more than the file's own
// on either side: an RGB32 image, areas the file leaves transparent laid on white. An interlaced
// file is averaged from its last pass (every odd row) when that holds rows enough, else each of
// its passes is summed into the smaller picture. A null image when the bytes are not a PNG file
// that can be read to its last row, or when `size` is larger than the file's picture.
QImage DecodeReducedPng(QByteArrayView bytes, QSize size);

}  // namespace qlt
