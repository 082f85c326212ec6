#pragma once
// How far a drag may take parts: a moved part keeps a strip of itself on the canvas, a moved
// line keeps its ends on it. Lengths are twips at 100 %; where the
// rules compare with the canvas size they do so in single precision, as the canvas gives it.

#include <QSizeF>
#include <cstdint>

namespace qlt {

struct PartsRec;

// A rectangle as the feedback of a drag shows it (for a line, its two ends).
struct DragRect {
  double x = 0;
  double y = 0;
  double x2 = 0;
  double y2 = 0;
  bool operator==(const DragRect&) const = default;
};

// The feedback of a moved box, circle, text, barcode or image of size (w, h): its far edge at
// least 10 twips from the left and top, its start at least 10 twips inside the right and bottom.
void ClampMovedRect(DragRect& r, double w, double h, QSizeF canvas);
// The feedback of a moved line of extent (w, h): an end that would leave the canvas is brought
// back inside, then a line wholly outside a 10-twip margin is put on it.
void ClampMovedLine(DragRect& r, double w, double h, QSizeF canvas);
// The offset (subtracted from the positions) of a move commit, reduced so that the line's ends
// stay on the canvas.
void HoldBackLineOffset(const PartsRec& line, double& dx, double& dy, QSizeF canvas);
// The stored rectangle of a moved part of any kind, by the rule of ClampMovedRect.
void ClampCommittedPart(PartsRec& part, QSizeF canvas);

// The rubber box of an image, box or circle stretched by handle `handle` (numbered as the
// hit test numbers them) to the pointer: an edge handle moves its side, a corner handle its
// corner as far as the part's proportions `ratio` (width / height) allow within the box from
// the opposite corner to the pointer. Level with that corner on one side and beyond it on the
// other, a corner stays where it is.
void StretchByHandle(DragRect& r, int16_t handle, double x, double y, float ratio);

}  // namespace qlt
