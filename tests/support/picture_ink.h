#pragma once
// Whether a pixel of a picture is ink or paper, with room for the greys of scaling and
// smoothing between the two.

#include <QImage>

namespace qlt::test {

inline bool Dark(const QImage& picture, int x, int y) { return qGray(picture.pixel(x, y)) < 96; }
inline bool Light(const QImage& picture, int x, int y) { return qGray(picture.pixel(x, y)) > 160; }

}  // namespace qlt::test
