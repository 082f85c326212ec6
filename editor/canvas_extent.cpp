#include "editor/canvas_extent.h"

#include <cmath>

#include "core/vb_number.h"

namespace qlt {

namespace {

constexpr int32_t kScrollMargin = 100;

// The label's length at the zoom: the product as a whole number, the division in floating
// point, halves to even.
int32_t Zoomed(int32_t length, int16_t zoom) {
  const auto product = static_cast<int32_t>(static_cast<int64_t>(zoom) * length);
  return ToInt32(product / 100.0);
}

}  // namespace

CanvasExtent CanvasExtentFor(double screenWidth, double screenHeight, int32_t labelWidth, int32_t labelHeight,
                             int16_t zoom) {
  const int32_t roomRight = ToInt32(screenWidth / 1.2);
  const int32_t roomBelow = ToInt32(screenHeight / 1.5);
  CanvasExtent extent;
  extent.height = roomBelow + Zoomed(labelHeight, zoom);
  extent.width = roomRight + Zoomed(labelWidth, zoom);
  extent.scrollHeight = extent.height + kScrollMargin;
  extent.scrollWidth = extent.width + kScrollMargin;
  return extent;
}

int32_t RescaledScrollOffset(int32_t offset, int16_t from, int16_t to) {
  if (from == 0) return offset;
  return static_cast<int32_t>(std::round(static_cast<double>(offset) / from * to));
}

}  // namespace qlt
