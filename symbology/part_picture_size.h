#pragma once
// The size of a barcode or 2D-code part taken from the picture its maker has just made.


#include "core/parts_rec.h"
#include "platform/picture/picture_header.h"

namespace qlt {

// Sizes the part (geometry at 100 %) from its picture's header: dSize_W and dSize_H become the
// picture's size less the quiet margins (74 twips, 96 down a PDF417 symbol; none for GS1
// DataBar, whose bitmap holds one pixel per dot of a printer of printerDpi, or of the
// picture's own resolution when that is 0), keeping the edges at which the turned symbol's own
// top-left corner lies (moving dPosi_X and dPosi_Y for the turns that need it); dPosi_X2 and
// dPosi_Y2 follow. A header of no picture changes nothing and gives false.
bool SizePartFromPicture(PartsRec& part, const PictureHeader& picture, int printerDpi);

}  // namespace qlt
