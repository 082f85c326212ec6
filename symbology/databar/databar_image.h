#pragma once
// GS1 DataBar parts (BarType 22 to 27) as pictures. The rendering library encodes the data and
// makes the whole symbol as a bitmap at the printer's resolution; the picture of the
// part is that bitmap turned to the part's rotation. "@<FNC1>" in the data reaches the library
// as the GS character, which no GS1 data holds; the data of a composite component follows the
// linear data after "|".

#include <QImage>
#include <QString>
#include <cstdint>

#include "core/parts_rec.h"

namespace qlt {

// The part's picture made in memory for a printer of `dpi` dots per inch: the symbol of the
// data turned to the part's rotation, stating that resolution. A null picture when the data is
// empty or cannot be encoded, or without a resolution.
QImage RssPicture(const PartsRec& part, const QString& data, int dpi);

// The pixels RssPicture asks for the part, found without drawing: the symbol's picture and,
// for a part turned, the turned one; 0 when it makes none.
int64_t RssPicturePixels(const PartsRec& part, const QString& data, int dpi);

// Whether the data can be encoded as the GS1 DataBar type of that display name (any other name
// cannot): 0 when it can, -1 when the data is empty or cannot be encoded. The symbol is made in
// memory only.
int16_t TestRssData(const QString& typeName, const QString& data);

}  // namespace qlt
