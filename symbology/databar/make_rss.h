#pragma once
// The GS1 DataBar entry point of the bar drawing routines: encodes the data (libzint) and makes
// the symbol as a picture of printer dots.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <cstdint>

namespace qlt {

// kind: 1 to 6 (see DataBarKind). Heights and module width in dots (see DataBarDots); segments
// per row for Expanded; colour as 0x00BBGGRR; data with the GS character for FNC1 and "|" before
// composite data. A null image when the data cannot be encoded or the sizes make no picture.
QImage MakeRSSPicture(int16_t kind, int16_t barHeight, int16_t compositeHeight,
                      int16_t separatorHeight, int16_t moduleWidth, int16_t segments,
                      int32_t colour, const QByteArray& data);

// The size of the picture MakeRSSPicture makes, found without drawing it; an empty size when it
// makes none.
QSize RSSPictureSize(int16_t kind, int16_t barHeight, int16_t compositeHeight, int16_t separatorHeight,
                     int16_t moduleWidth, int16_t segments, const QByteArray& data);

}  // namespace qlt
