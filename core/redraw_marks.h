#pragma once
// Which parts an edit touches on the canvas: the parts that lie near a changed place (drawn
// again) and which of them are painted white first. Geometry is the document's twips at 100 %;
// the margins are the canvas's, and so shrink as the zoom grows. What to erase and redraw is
// worked out from the document alone, and said through it (core/document_listener.h) to the
// window that shows it.

#include <cstdint>

#include "core/part_numbers.h"
#include "core/parts_rec.h"

namespace qlt {

class Document;

// A length of the canvas (twips at the document's zoom) as twips at 100 %.
double CanvasLengthAtFullSize(const Document& doc, double canvasTwips);

// MarkPartsInRect: flags with -1 every part of the document whose flag is 0 and whose
// rectangle meets (x1, y1)-(x2, y2) enlarged by 100 twips of the canvas, the line width of part
// `partNo` (lineWidth as that part stores it; 0 for none) and 4 % of x2 - x1 with its sign.
// Touching edges do not meet.
void MarkPartsInRect(const Document& doc, PartFlags& flags, double x1, double y1, double x2, double y2, double lineWidth,
                     int16_t partNo = -1);

// Where a part lies on the label, and its line, as MarkPartsInRect enlarges a place by it.
struct PartPlace {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
  double lineWidth = 0;
  bool lineInTwips = false;  // else printer dots
};
PartPlace PlaceOf(const PartsRec& part);
// MarkPartsInRect over a part's place with its own line.
void MarkPartsNear(const Document& doc, PartFlags& flags, const PartPlace& place);

// ExpandRedrawList: adds to both lists, until nothing more is found, every part that meets a
// part newly added to the redraw list.
void ExpandRedrawList(const Document& doc, PartFlags& redraw, PartFlags& erase);

// Every selection mark of the document is cleared, its views told first (they take the
// selection frames off).
void ClearSelectionMarks(Document& doc);

}  // namespace qlt
