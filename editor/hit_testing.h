#pragma once
// The selection of a document and what lies under a point of its canvas: the one
// selected part, the part on top at a point, and the handle of a part at a point. Points and
// part geometry are twips at 100 %; the margins a pointer is given are the canvas's, and so
// shrink as the zoom grows.

#include <QPointF>
#include <cstdint>
#include <vector>

#include "core/parts_rec.h"
#include "core/redraw_marks.h"

namespace qlt {

class Document;

// Half the side of a handle square, in twips of the canvas whatever the zoom.
inline constexpr int kHandleHalf = 50;


// Pointer shapes of the canvas (standard cursor codes).
namespace CanvasPointer {
inline constexpr int16_t kIdle = 0;
inline constexpr int16_t kArmed = 2;
inline constexpr int16_t kOverPart = 5;
inline constexpr int16_t kNorthEast = 6;  // diagonal north-east / south-west
inline constexpr int16_t kNorthSouth = 7;
inline constexpr int16_t kNorthWest = 8;  // diagonal north-west / south-east
inline constexpr int16_t kWestEast = 9;
}  // namespace CanvasPointer

struct Handle {
  int16_t number = 0;
  QPointF at;
};

// Whether the kind has handles: images, lines, boxes and circles.
bool HasHandles(int16_t kind);

// The handles of a part from (x, y) to (x2, y2), in the order they are tried: 0 and 7, then
// (not for a line) 1 to 6.
std::vector<Handle> HandlesOf(double x, double y, double x2, double y2, bool line);

// The pointer shape over handle `number` of the part.
int16_t HandlePointer(const PartsRec& part, int16_t number);

// A line width of the part in twips: as stored when its unit flag is set, else printer dots at
// `dpi`, the resolution of the printer the document prints on.
double LineWidthTwips(const PartsRec& part, int dpi);

// GetSingleSelect: the only selected part of the document; -1 when none or several.
int16_t GetSingleSelect(const Document& doc);

// HitHandle: -1 when (x, y) lies on a handle of part n (writing its pointer and number), else
// 0 (leaving them).
int16_t HitHandle(const Document& doc, int16_t n, float x, float y, int16_t& pointer, int16_t& handle);

// HitTestParts: the part with the highest drawing order whose rectangle, widened by half its
// zoomed line width and 30 twips, holds the point; the lower index on equal orders; -1 when
// none does.
int16_t HitTestParts(const Document& doc, float x, float y);

}  // namespace qlt
