#pragma once
// Closing the gaps that deletions leave in a document's list and keeping its drawing-order
// numbers (iOrder) at 0 to n-1, each once. Parts are drawn in ascending order. The forms
// without a document work on the current one.

#include <cstdint>

namespace qlt {

class Document;

// Moves the parts among the first `count` records up into the blank records before them,
// keeping their order, then renumbers the drawing order to 0 to n-1 keeping its sequence.
// `count` is the part count taken before the deletions blanked their records.
void PackParts(Document& doc, int16_t count);

// Makes the drawing-order numbers 0 to n-1 again after parts were added or restored: a missing
// number goes to the later of two parts that share the smallest shared number (so a part
// appended with a taken number is drawn on top), or else to the lowest-numbered part whose
// number is higher. Nothing happens with fewer than two parts.
void SetPartsOrder(Document& doc);

// The part to receive the missing drawing-order number c, as SetPartsOrder chooses it.
int16_t FindOrderDup(const Document& doc, int16_t c);

}  // namespace qlt
