/*
 * Limits how far a drag takes parts and shapes stretched boxes. Rectangles keep, on each axis, a
 * 10-twip strip of themselves on the canvas. A moved line first has the one end that left brought
 * back, then is put onto a margin. A move commit's offset is cut back end by end. Corner handles
 * keep the part's width-to-height ratio. Tests against the right and bottom edges round both sides
 * to float first.
 */
#include "editor/drag_clamps.h"

#include <cmath>

#include "core/parts_rec.h"

namespace qlt {

namespace {

constexpr double kMargin = 10;

// a < b as the canvas compares: in single precision.
bool SingleLess(double a, double b) { return static_cast<float>(a) < static_cast<float>(b); }
bool SingleLessOrEqual(double a, double b) { return static_cast<float>(a) <= static_cast<float>(b); }

// One axis of the rectangle rule: start and end of the axis, its extent and the canvas length.
void ClampAxis(double& start, double& end, double extent, double length) {
  // The end is start plus extent, so this tests end < 10. With extent 100, start -200 gives start
  // -90 and end 10; with length 1000, start 995 gives start 990 and end 1090.
  if (kMargin - extent > start) {
    start = kMargin - extent;
    end = kMargin;
  } else if (SingleLess(length - kMargin, start)) {
    start = length - kMargin;
    end = start + extent;
  }
}

}  // namespace

void ClampMovedRect(DragRect& r, double w, double h, QSizeF canvas) {
  ClampAxis(r.x, r.x2, w, canvas.width());
  ClampAxis(r.y, r.y2, h, canvas.height());
}

void ClampMovedLine(DragRect& r, double w, double h, QSizeF canvas) {
  const double width = canvas.width();
  const double height = canvas.height();
  // The first end that would leave the canvas, and only that one, is brought back.
  if (r.x < 0) {
    r.x = kMargin;
    r.x2 = w + kMargin;
  } else if (r.x2 < 0) {
    r.x2 = kMargin;
    r.x = kMargin - w;
  } else if (r.y < 0) {
    r.y = kMargin;
    r.y2 = h + kMargin;
  } else if (r.y2 < 0) {
    r.y2 = kMargin;
    r.y = kMargin - h;
  } else if (SingleLess(width - kMargin, r.x)) {
    r.x = width - kMargin;
    r.x2 = r.x + w;
  } else if (SingleLess(width - kMargin, r.x2)) {
    r.x2 = width - kMargin;
    r.x = r.x2 - w;
  } else if (SingleLess(height - kMargin, r.y)) {
    r.y = height - kMargin;
    r.y2 = r.y + h;
  } else if (SingleLess(height - kMargin, r.y2)) {
    r.y2 = height - kMargin;
    r.y = r.y2 - h;
  }
  // A line wholly beyond a margin comes back onto it.
  if (r.x <= kMargin && r.x2 <= kMargin) {
    r.x2 = kMargin;
    r.x = kMargin - w;
  }
  if (r.y <= kMargin && r.y2 <= kMargin) {
    r.y2 = kMargin;
    r.y = kMargin - h;
  }
  if (SingleLessOrEqual(width - kMargin, r.x) && SingleLessOrEqual(width - kMargin, r.x2)) {
    r.x2 = width - kMargin;
    r.x = r.x2 - w;
  }
  if (SingleLessOrEqual(height - kMargin, r.y) && SingleLessOrEqual(height - kMargin, r.y2)) {
    r.y2 = height - kMargin;
    r.y = r.y2 - h;
  }
}

void HoldBackLineOffset(const PartsRec& line, double& dx, double& dy, QSizeF canvas) {
  const double width = canvas.width();
  const double height = canvas.height();
  // Each test sets the offset that leaves its end at 10 twips, or 10 inside the far edge: dPosi_X
  // 30 with dx 50 gives dx 20, so x ends at 10. A later match on the same axis overrides an
  // earlier one.
  if (line.dPosi_X - dx < 0) dx = line.dPosi_X - kMargin;
  if (line.dPosi_Y - dy < 0) dy = line.dPosi_Y - kMargin;
  if (line.dPosi_X2 - dx < 0) dx = line.dPosi_X2 - kMargin;
  if (line.dPosi_Y2 - dy < kMargin) dy = line.dPosi_Y2 - kMargin;
  if (SingleLess(width, line.dPosi_X2 - dx)) dx = line.dPosi_X2 - width + kMargin;
  if (SingleLess(width, line.dPosi_X - dx)) dx = line.dPosi_X - width + kMargin;
  if (SingleLess(height, line.dPosi_Y2 - dy)) dy = line.dPosi_Y2 - height + kMargin;
  if (SingleLess(height, line.dPosi_Y - dy)) dy = line.dPosi_Y - height + kMargin;
}

void ClampCommittedPart(PartsRec& part, QSizeF canvas) {
  // The stored size is the extent, so the stored far ends follow the moved start.
  ClampAxis(part.dPosi_X, part.dPosi_X2, part.dSize_W, canvas.width());
  ClampAxis(part.dPosi_Y, part.dPosi_Y2, part.dSize_H, canvas.height());
}

void StretchByHandle(DragRect& r, int16_t handle, double x, double y, float ratio) {
  switch (handle) {
    // Edge handles move one side to the pointer, with proportions left free.
    case 1: r.y = y; return;
    case 3: r.x = x; return;
    case 4: r.x2 = x; return;
    case 6: r.y2 = y; return;
    default: break;
  }
  double* movingX = nullptr;
  double* movingY = nullptr;
  double ax = 0;
  double ay = 0;
  // (ax, ay) is the corner opposite the handle and stays fixed; movingX and movingY point at the
  // coordinates the handle carries.
  switch (handle) {
    case 0: ax = r.x2; ay = r.y2; movingX = &r.x; movingY = &r.y; break;
    case 2: ax = r.x; ay = r.y2; movingX = &r.x2; movingY = &r.y; break;
    case 5: ax = r.x2; ay = r.y; movingX = &r.x; movingY = &r.y2; break;
    case 7: ax = r.x; ay = r.y; movingX = &r.x2; movingY = &r.y2; break;
    default: return;
  }
  double signX = 0;
  double signY = 0;
  // The signs give the pointer's quadrant around the fixed corner; a pointer exactly on that
  // corner counts as up-left.
  if (x <= ax && y <= ay) {
    signX = -1;
    signY = -1;
  } else if (x > ax && y < ay) {
    signX = 1;
    signY = -1;
  } else if (x < ax && y > ay) {
    signX = -1;
    signY = 1;
  } else if (x > ax && y > ay) {
    signX = 1;
    signY = 1;
  } else {
    return;
  }
  const double dx = std::abs(ax - x);
  const double dy = std::abs(ay - y);
  // The pointer's shorter side, once scaled, limits the box. With the fixed corner at (0,0),
  // handle 7, pointer (200,50) and ratio 2: 200/2 = 100 is not below 50, so y2 = 50 and x2 = 50*2
  // = 100. A pointer past the fixed corner puts the moving corner on its other side.
  if (dx / ratio < dy) {
    *movingX = x;
    *movingY = ay + signY * dx / ratio;
  } else {
    *movingX = ax + signX * dy * ratio;
    *movingY = y;
  }
}

}  // namespace qlt
