#pragma once
// The GS1 DataBar entry point of the bar drawing routines: encodes the data (libzint) and writes
// the symbol as a bitmap file at printer resolution.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>

namespace qlt {

// dpi: the printer's dots per inch, recorded in the file. kind: 1 to 6 (see DataBarKind).
// Heights and module width in dots (see DataBarDots); segments per row for Expanded; colour as
// 0x00BBGGRR; data with "#" for FNC1 and "|" before composite data. The file is replaced only
// when the new one is complete. 0 when the symbol was made and written, -1 otherwise.
int16_t MakeRSS(int32_t dpi, int16_t kind, int16_t barHeight, int16_t compositeHeight,
                int16_t separatorHeight, int16_t moduleWidth, int16_t segments, int32_t colour,
                const QByteArray& data, const QString& file);

// The symbol that MakeRSS writes, made in memory only: a null image when the data cannot be
// encoded or the sizes make no picture.
QImage MakeRSSPicture(int16_t kind, int16_t barHeight, int16_t compositeHeight,
                      int16_t separatorHeight, int16_t moduleWidth, int16_t segments,
                      int32_t colour, const QByteArray& data);

}  // namespace qlt
