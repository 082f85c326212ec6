#pragma once
// The picture of a barcode part (GS1 DataBar included) that the layout view and the previews
// paint, in memory or in the document slot's folder of the work folder, and the part's size
// taken from it.

#include <QImage>
#include <QString>
#include <cstdint>

#include "core/parts_rec.h"

namespace qlt {

// The path of the part's pictures without extension: the slot folder of DocNo and the name
// the part's sPicPath ends in (its last part of at most five characters, none of them a path
// separator), or a new free name when sPicPath gives none. Empty when no folder or name can
// be had.
QString BarcodePictureBase(int16_t partNo);

// The picture of the part made in memory from the data of its data mode (escape notation) for
// a printer of `dpi` dots per inch: what MakeBarcodeImage writes as the part's picture (the
// symbol with its measuring margin; a GS1 DataBar bitmap turned to the part's rotation). A null
// picture when the data makes no symbol or the type has none.
QImage MakeBarcodePicture(const PartsRec& part, const QString& data, int dpi);

// Builds the picture of part partNo of the current document from the data of its data mode
// (escape notation; the geometry at 100 %) and sizes the part from it. Types 0 to 21: the
// symbol goes to base & ".wmf", which sizes the part and is converted to the picture at base;
// the GS1 DataBar types: the bitmap at base. Data that makes no symbol leaves no picture and
// the part's size as it was.
void MakeBarcodeImage(int16_t partNo, const QString& data);

// Converts base & ".wmf" to the picture at base (a PNG); without a readable base & ".wmf" no
// picture is left at base.
void ConvertBarcodeImage(const QString& base);

}  // namespace qlt
