#pragma once
// How large a document window's canvas is: the label at the document's zoom with room to the
// right and below of five sixths of the screen's width and two thirds of its height, and the
// scrollable area a little larger still. Lengths are twips of the canvas.

#include <cstdint>

namespace qlt {

struct CanvasExtent {
  int32_t width = 0;
  int32_t height = 0;
  int32_t scrollWidth = 0;  // the viewport's scrollable area
  int32_t scrollHeight = 0;
};

// The canvas of a label of labelWidth x labelHeight twips (at 100 %) at `zoom` percent on a
// screen of screenWidth x screenHeight twips.
CanvasExtent CanvasExtentFor(double screenWidth, double screenHeight, int32_t labelWidth, int32_t labelHeight,
                             int16_t zoom);

// A scroll offset taken at zoom `from` brought to zoom `to`, to the nearest whole twip with
// halves away from zero.
int32_t RescaledScrollOffset(int32_t offset, int16_t from, int16_t to);

}  // namespace qlt
