#pragma once
// A picture of one colour on white given by its runs instead of its pixels, as the modules of a
// matrix symbol make it: a surface draws it on a raster or a vector page exactly as the picture
// of those pixels, without the picture ever being made.

#include <QColor>
#include <QSize>
#include <vector>

namespace qlt {

struct RunPicture {
  // Columns first to end - 1 of a row.
  struct Run {
    int first = 0;
    int end = 0;
  };
  // Rows top to bottom - 1, each of the same runs.
  struct Band {
    int top = 0;
    int bottom = 0;
    std::vector<Run> runs;
  };

  QSize size;                    // pixels; an empty size is no picture
  QRgb colour = 0xFF000000u;     // of every run, opaque
  std::vector<Band> bands;       // from the top down, none overlapping; rows of no band are white

  bool isNull() const { return size.isEmpty(); }
};

}  // namespace qlt
