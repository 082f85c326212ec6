#pragma once
// The shapes that the printer's page, the previews and the layout canvas draw alike: line
// parts, the outline of a square-cornered box on the printer, the outline of a box with
// rounded corners, and a stretched copy of a picture at the screen's resolution. Lengths are
// twips of the surface.

#include <QImage>
#include <cstdint>

#include "core/parts_rec.h"
#include "platform/drawing_surface.h"

namespace qlt {

class Document;

// DrawRoundBox modes: how the corner radius is taken.
inline constexpr int16_t kRoundBoxAtZoom = 0;     // scaled by the document's zoom (the canvas)
inline constexpr int16_t kRoundBoxAsStored = 1;   // as stored (the printer)
inline constexpr int16_t kRoundBoxAtPercent = 2;  // scaled by the percent given (the previews)

// A line part from (x1, y1) to (x2, y2), width pixels wide in colour, in the copy pen. A
// horizontal or vertical line (or a point) is drawn as the box form from (x1, y1) to (x2, y2):
// a stroke of the width along it, as wide one way as the other. The fore colour is black
// afterwards.
void DrawLineParts(DrawingSurface& surface, double x1, double y1, double x2, double y2, int32_t width,
                   int32_t colour);

// The outline of the rectangle (x1, y1)-(x2, y2) on the printer as four box forms in colour:
// top, left, right, bottom, each a stroke of the draw width centred on its edge. The draw width,
// draw mode and fill state are the caller's.
void PrintFrameLine(DrawingSurface& printer, double x1, double y1, double x2, double y2, int32_t colour);

// The outline of box part `part` of the document with rounded corners, its rectangle
// moved by (x, y), in the surface's fore colour: four quarter arcs and four edges, or a box form
// (filled when the fill style is solid) when the radius is 0. The radius is dRound as stored,
// at the document's zoom or at `percent` by the mode. A part number outside the table draws
// nothing.
void DrawRoundBox(DrawingSurface& surface, const Document& doc, int16_t part, double x, double y, int16_t mode,
                  double percent = 100);

// The corner radius of a box part by the mode: as stored, at `zoom` (mode 0) or at `percent`.
float RoundBoxRadius(const PartsRec& box, int16_t mode, double percent, int16_t zoom);

// DrawRoundBox for a box part's record and its corner radius.
void DrawRoundBox(DrawingSurface& surface, const PartsRec& box, double x, double y, float radius);

}  // namespace qlt
