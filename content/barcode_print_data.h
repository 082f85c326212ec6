#pragma once
// The data of a barcode part as its symbol is drawn, picture and print alike: what the part's
// type adds to it (a padding digit, a check digit the part asks for), by the type's own rule
// (symbology/bar_type_descriptor.h).

#include <QString>

#include "core/parts_rec.h"

namespace qlt {

// Data that needs nothing added comes back as it is.
QString PrepareBarcodeData(const PartsRec& part, const QString& data);

// The data the part's symbol is made of: prepared, and linked data without the separators the
// part removes.
QString BarcodeSymbolData(const PartsRec& part, const QString& data);

}  // namespace qlt
