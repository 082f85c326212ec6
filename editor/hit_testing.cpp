/*
 * Finds what lies under a point of a document's canvas: the one selected part, the topmost part at
 * the point, and the handle of a selected part at the point. HitTestParts and HitHandle share the
 * same strict inside test. Each widens the part's stored rectangle by a margin given in canvas
 * twips and turned into document twips by CanvasLengthAtFullSize, so a pointer's reach stays the
 * same on screen at any zoom. HandlesOf fixes the handle numbers, and HandlePointer maps those
 * numbers to cursor shapes.
 */
#include "editor/hit_testing.h"

#include <algorithm>

#include "core/document.h"
#include "core/document_printer.h"
#include "core/parts_list.h"

namespace qlt {

namespace {

// Canvas twips; HitTestParts converts this to document twips before widening each rectangle.
constexpr double kHitMargin = 30;

// Strict on both sides, so a point exactly on an edge misses.
bool Inside(float low, float value, float high) { return low < value && value < high; }

}  // namespace

bool HasHandles(int16_t kind) {
  return kind == PartKind::kImage || kind == PartKind::kLine || kind == PartKind::kBox || kind == PartKind::kCircle;
}

// Handle 0 is always (x, y) and 7 is (x2, y2). For a box from (0, 0) to (200, 100): 1 at (100, 0),
// 2 at (200, 0), 3 at (0, 50), 4 at (200, 50), 5 at (0, 100), 6 at (100, 100).
std::vector<Handle> HandlesOf(double x, double y, double x2, double y2, bool line) {
  std::vector<Handle> handles{{0, {x, y}}, {7, {x2, y2}}};
  if (line) return handles;
  const double xm = x + (x2 - x) / 2;
  const double ym = y + (y2 - y) / 2;
  handles.insert(handles.end(), {{1, {xm, y}}, {2, {x2, y}}, {3, {x, ym}}, {4, {x2, ym}}, {5, {x, y2}}, {6, {xm, y2}}});
  return handles;
}

int16_t HandlePointer(const PartsRec& part, int16_t number) {
  if (part.iKind == PartKind::kLine) {
    // For a line from (0, 0) to (100, 100) both ends grow, so it falls and gets the north-west
    // cursor; a horizontal or vertical line counts as not falling.
    const bool falling = (part.dPosi_X2 > part.dPosi_X && part.dPosi_Y2 > part.dPosi_Y) ||
                         (part.dPosi_X2 < part.dPosi_X && part.dPosi_Y2 < part.dPosi_Y);
    return falling ? CanvasPointer::kNorthWest : CanvasPointer::kNorthEast;
  }
  switch (number) {
    case 0:
    case 7: return CanvasPointer::kNorthWest;
    case 1:
    case 6: return CanvasPointer::kNorthSouth;
    case 2:
    case 5: return CanvasPointer::kNorthEast;
    default: return CanvasPointer::kWestEast;
  }
}

double LineWidthTwips(const PartsRec& part, int dpi) {
  if (part.bWidthUnit != 0) return part.dLineWidth;
  // For a width of 2 dots at 300 dpi this gives 2 × 1440 / 300 = 9.6 twips; an unknown resolution
  // gives 0.
  return dpi > 0 ? part.dLineWidth * 1440.0 / dpi : 0.0;
}

int16_t GetSingleSelect(const Document& doc) {
  int16_t single = -1;
  const int16_t count = CountParts(doc.partList());
  for (int16_t n = 0; n < count; ++n) {
    if (!doc.isSelected(n)) continue;
    // A second selected part ends the search at once.
    if (single >= 0) return -1;
    single = n;
  }
  return single;
}

int16_t HitHandle(const Document& doc, int16_t n, float x, float y, int16_t& pointer, int16_t& handle) {
  const PartsRec& part = doc.part(n);
  if (!HasHandles(part.iKind)) return 0;
  const double half = CanvasLengthAtFullSize(doc, kHandleHalf);
  for (const Handle& h : HandlesOf(part.dPosi_X, part.dPosi_Y, part.dPosi_X2, part.dPosi_Y2,
                                   part.iKind == PartKind::kLine)) {
    const auto px = h.at.x();
    const auto py = h.at.y();
    if (Inside(static_cast<float>(px - half), x, static_cast<float>(px + half)) &&
        Inside(static_cast<float>(py - half), y, static_cast<float>(py + half))) {
      pointer = HandlePointer(part, h.number);
      handle = h.number;
      return -1;
    }
  }
  return 0;
}

int16_t HitTestParts(const Document& doc, float x, float y) {
  int16_t winner = -1;
  const int16_t count = CountParts(doc.partList());
  const double margin = CanvasLengthAtFullSize(doc, kHitMargin);
  const int16_t dpi = DocumentPrinterDpi(doc);
  for (int16_t n = 0; n < count; ++n) {
    const PartsRec& part = doc.part(n);
    // For a 9.6-twip line with a 30-twip margin, the rectangle grows by 34.8 on every side.
    const double t = LineWidthTwips(part, dpi) / 2 + margin;
    const double left = std::min(part.dPosi_X, part.dPosi_X2);
    const double right = std::max(part.dPosi_X, part.dPosi_X2);
    const double top = std::min(part.dPosi_Y, part.dPosi_Y2);
    const double bottom = std::max(part.dPosi_Y, part.dPosi_Y2);
    if (!Inside(static_cast<float>(left - t), x, static_cast<float>(right + t)) ||
        !Inside(static_cast<float>(top - t), y, static_cast<float>(bottom + t))) {
      continue;
    }
    // A strict greater keeps the earlier index when drawing orders are equal.
    if (winner < 0 || part.iOrder > doc.part(winner).iOrder) winner = n;
  }
  return winner;
}

}  // namespace qlt
