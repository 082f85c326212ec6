#pragma once
// The device-independent bitmaps that metafile records embed, as pictures.

#include <QByteArrayView>
#include <QImage>

namespace qlt {

// The bitmap of a DIB (its info header, colour table and pixels, no file header); a null
// image when it is damaged, uses palette indices, or is over the picture limits. bottomUp tells
// whether its rows are stored from the bottom, which source coordinates count from.
QImage DibToImage(QByteArrayView dib, bool* bottomUp = nullptr);

}  // namespace qlt
