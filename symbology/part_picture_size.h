#pragma once
// The size of a barcode or 2D-code part taken from the picture its maker has just written.

#include <QString>
#include <cstdint>

namespace qlt {

// Measures the picture file (an absolute path) for part n of the current document, whose
// geometry is at 100 %: points sPicPath at the picture (without its four-character extension
// for pictures drawn in place of a metafile: barcodes other than GS1 DataBar, and 2D codes),
// sets dSize_W and dSize_H to the picture's size less the quiet margins (74 twips, 96 down a
// PDF417 symbol; none for GS1 DataBar, whose bitmap is measured at the printer's resolution),
// keeps the edges at which the turned symbol's own top-left corner lies (moving dPosi_X and
// dPosi_Y for the turns that need it) and sets dPosi_X2 and dPosi_Y2. A file that is not a
// picture changes nothing and gives false.
bool MeasurePartsPicture(int16_t part, const QString& fileName);

}  // namespace qlt
