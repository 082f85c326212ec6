#pragma once
// The picture of a barcode part (GS1 DataBar included) that the layout view and the previews
// paint, made in memory; the part's size is taken from it (symbology/part_picture_size.h).

#include <QImage>
#include <QString>
#include <cstdint>

#include "core/parts_rec.h"

namespace qlt {

// The picture of the part made from the data of its data mode (escape notation) for a printer
// of `dpi` dots per inch: the symbol with its measuring margin (types 0 to 21), or the GS1
// DataBar bitmap turned to the part's rotation. A null picture when the data makes no symbol
// or the type has none.
QImage MakeBarcodePicture(const PartsRec& part, const QString& data, int dpi);

// The pixels MakeBarcodePicture asks for the part, the pictures made on the way included, found
// without drawing; 0 when it makes none.
int64_t BarcodePartPicturePixels(const PartsRec& part, const QString& data, int dpi);

}  // namespace qlt
