#pragma once
// QR code parts (2D kinds 0 model 1, 1 model 2, 2 Micro QR): the printer picture base & ".wmf",
// whose modules are iCellSize dots of the current printer and which states the printer's
// resolution, so that drawn at its natural size every module lands on iCellSize printer dots;
// and the screen picture base & ".jpg", the same symbol with modules magnified as those of
// DataMatrix parts (ScreenMagnification of iCellSize), in screen pixels. Both are turned
// clockwise by the part's rotation and hold the quiet zone (4 modules, 2 for Micro QR, none
// with bQuietZone 1). The version is the smallest that holds the data.

#include <QString>
#include <cstdint>

namespace qlt {

// Encodes data (the part's data text for its data mode, in escape notation; iQrMode 3 hands it
// over as bytes, every other mode as text) at the part's error-correction level, writes both
// pictures and sizes part n of the current document from the printer picture (mode as for
// MeasureTwoDPart). 0 when made; -1 when the data has no symbol or a picture could not be
// written: the part then keeps its size and has no pictures.
int16_t MakeQrImage(int16_t n, const QString& data, int16_t mode);

}  // namespace qlt
