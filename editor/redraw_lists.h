#pragma once
// The lists an edit of the canvas works with: which parts lie near a changed place (to be
// drawn again), which of them are painted white first, and the order in which the parts are
// drawn. Geometry is the document's twips at 100 %; the margins are the canvas's.

#include <cstdint>
#include <vector>

#include "core/parts_list.h"
#include "core/part_numbers.h"

namespace qlt {

class Document;

// MarkPartsInRect: flags with -1 every part of the document whose flag is 0 and whose
// rectangle meets (x1, y1)-(x2, y2) enlarged by 100 twips of the canvas, the line width of part
// `partNo` (lineWidth as that part stores it; 0 for none) and 4 % of x2 - x1 with its sign.
// Touching edges do not meet.
void MarkPartsInRect(const Document& doc, PartFlags& flags, double x1, double y1, double x2, double y2, double lineWidth,
                     int16_t partNo = -1);

// ExpandRedrawList: adds to both lists, until nothing more is found, every part that meets a
// part newly added to the redraw list.
void ExpandRedrawList(const Document& doc, PartFlags& redraw, PartFlags& erase);

// Whether the part is drawn by inverting what lies under it: a box or circle in back mode 2.
bool IsInvertPart(const PartsRec& part);

// The parts of the list in the order they are drawn: by drawing order, then list position.
// Parts drawn by inverting are left out: they come after all others, in list order.
std::vector<int16_t> PartsInDrawingOrder(PartList parts);
std::vector<int16_t> InvertParts(PartList parts);

}  // namespace qlt
