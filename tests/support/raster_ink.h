#pragma once
// Where ink landed on a raster: the bounding box of every pixel that is not white (or dark), and
// the bands of rows separated by blank rows.

#include <QImage>
#include <QRect>
#include <vector>

namespace qlt::test {

inline bool IsInk(const QImage& image, int x, int y) {
  return (reinterpret_cast<const QRgb*>(image.constScanLine(y))[x] & 0xFFFFFFu) != 0xFFFFFFu;
}

inline QRect InkBox(const QImage& image, const QRect& area) {
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (IsInk(image, x, y)) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

inline QRect InkBox(const QImage& image) { return InkBox(image, image.rect()); }

// The bounding box of every dark pixel (grey below 128): the ink of a rendered PDF page, whose
// edges are smoothed.
inline QRect DarkBox(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

// Row bands from top to bottom, each with the ink box of its rows.
inline std::vector<QRect> InkBands(const QImage& image) {
  std::vector<QRect> bands;
  int first = -1;
  for (int y = 0; y <= image.height(); ++y) {
    bool ink = false;
    for (int x = 0; y < image.height() && x < image.width() && !ink; ++x) ink = IsInk(image, x, y);
    if (ink && first < 0) first = y;
    if (!ink && first >= 0) {
      bands.push_back(InkBox(image, QRect(0, first, image.width(), y - first)));
      first = -1;
    }
  }
  return bands;
}

}  // namespace qlt::test
