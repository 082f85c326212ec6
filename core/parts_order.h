#pragma once
// Closing the gaps that deletions leave in a list of parts and keeping its drawing-order
// numbers (iOrder) at 0 to n-1, each once. Parts are drawn in ascending order. A document's own
// list changes only through an edit (core/document_edit.h), which works on a copy.

#include <cstdint>

#include "core/parts_list.h"

namespace qlt {

// Moves the parts among the first `count` records up into the blank records before them,
// keeping their order, then renumbers the drawing order to 0 to n-1 keeping its sequence.
// `count` is the part count taken before the deletions blanked their records.
void PackParts(PartsCopy parts, int16_t count);

// Makes the drawing-order numbers 0 to n-1 again after parts were added or restored: a missing
// number goes to the later of two parts that share the smallest shared number (so a part
// appended with a taken number is drawn on top), or else to the lowest-numbered part whose
// number is higher. Nothing happens with fewer than two parts.
void SetPartsOrder(PartsCopy parts);

// The part to receive the missing drawing-order number c, as SetPartsOrder chooses it.
int16_t FindOrderDup(PartList parts, int16_t c);

}  // namespace qlt
