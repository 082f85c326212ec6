#pragma once
// The size a picture is decoded at. A caller that knows how large the picture will be drawn
// asks for that many pixels; a picture with more is decoded evenly smaller, keeping its shape,
// until one side reaches the size asked for: never smaller than asked on either side, and
// never larger than the file's own size.

#include <QSize>
#include <QSizeF>
#include <algorithm>
#include <cmath>

namespace qlt {

// What the division and multiplication of a side by the factor may leave over a whole pixel.
inline constexpr double kRoundingSlack = 1e-6;

// The factor (at most 1) by which a picture of `own` pixels is decoded; 1 when nothing is
// asked for (an empty `needed`).
inline double PictureReduction(QSizeF own, QSize needed) {
  if (needed.isEmpty() || !(own.width() > 0 && own.height() > 0)) return 1;
  const double scale =
      std::max(double(needed.width()) / own.width(), double(needed.height()) / own.height());
  return std::min(scale, 1.0);
}

// The pixels a picture of `own` pixels is decoded at (PictureReduction).
inline QSize ReducedPictureSize(QSize own, QSize needed) {
  const double scale = PictureReduction(own, needed);
  if (scale >= 1) return own;
  return {std::max(1, static_cast<int>(std::ceil(own.width() * scale - kRoundingSlack))),
          std::max(1, static_cast<int>(std::ceil(own.height() * scale - kRoundingSlack)))};
}

}  // namespace qlt
