#pragma once
// A part turned by a quarter turn takes its height as its width and its width as its height.

#include <cstdint>

#include "core/parts_rec.h"

namespace qlt {

class Document;

// Swaps dSize_W and dSize_H of part n of the document and moves the right and bottom edges (and
// their dPrevPosi_* copies) to fit; the left and top edges stay.
void SwapPartsSize(Document& doc, int16_t n);

// The same for a part's record.
void SwapPartSize(PartsRec& part);

}  // namespace qlt
