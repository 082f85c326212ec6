#pragma once
// A GS1 DataBar symbol as a picture in printer dots: every module column moduleWidth dots wide,
// the rows of a composite component compositeHeight dots high each, every separator row
// separatorHeight dots, and the linear symbol (its rows and the separators between them) barHeight
// dots in all, shared among its rows as the symbology proportions them. No quiet zone.

#include <QColor>
#include <QImage>
#include <QSize>

#include "symbology/databar/databar_encoder.h"

namespace qlt {

struct DataBarDots {
  int barHeight = 0;
  int compositeHeight = 0;
  int separatorHeight = 0;
  int moduleWidth = 0;
};

// Dark modules in the colour, light modules white. A null image when the symbol is empty, the
// module width or bar height is not positive, or the picture cannot be made.
QImage DrawDataBar(const DataBarSymbol& symbol, const DataBarDots& dots, const QColor& colour);

// The size of the picture DrawDataBar draws, found without drawing it; an empty size when it
// draws none.
QSize DataBarPictureSize(const DataBarSymbol& symbol, const DataBarDots& dots);

}  // namespace qlt
