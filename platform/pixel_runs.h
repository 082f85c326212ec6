#pragma once
// Pixels of a raster as rectangles for a vector page: the runs of one colour along each row,
// a run that the next rows repeat growing down instead of starting again. Filled on the page's
// pixel grid they give a raster of the page at its resolution exactly these pixels, which an
// image placed there does not always: a reader may stretch an image by a pixel and blend it.

#include <QImage>
#include <QPoint>
#include <cstddef>
#include <vector>

#include "platform/rect_fills.h"

namespace qlt {

// A run of pixels of one colour along a row, [first, last], and the row it began in.
struct PixelRun {
  int first = 0;
  int last = 0;
  int top = 0;
  QRgb colour = 0;
};

class RunRectangles {
 public:
  explicit RunRectangles(RectFills& fills) : fills_(fills) {}

  // The runs of row y, in order along the row. A run open since an earlier row that this row
  // repeats grows down; the others end above it.
  void addRow(int y, const std::vector<PixelRun>& runs);
  // Ends every open run above row `bottom`.
  void finish(int bottom);
  // The rectangles handed to the fills so far.
  std::size_t rectangles() const { return rectangles_; }

 private:
  void close(const PixelRun& run, int bottom);

  RectFills& fills_;
  std::vector<PixelRun> open_;  // sorted along the row, as the runs of a row come
  std::vector<PixelRun> next_;
  std::size_t rectangles_ = 0;
};

// Adds every pixel of `raster` that is not white, its top-left pixel at `origin` of the page.
// False when that would take more than `most` rectangles: the fills then hold only a part.
bool AddColouredPixels(RectFills& fills, const QImage& raster, QPoint origin, std::size_t most);

}  // namespace qlt
