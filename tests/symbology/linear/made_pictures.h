#pragma once
// 1D symbols made as their parts' pictures are, and what the tests read off them: the widths of
// the bars along a row, the dark dots of a column.

#include <QImage>
#include <QString>
#include <vector>

#include "symbology/linear/linear_symbol.h"

namespace qlt::test {

// Bars of these dots in black on white, no line of text unless the test sets one, Arial for it.
inline LinearStyle BarStyle(int narrow, int wide, int gap, int height) {
  LinearStyle style;
  style.narrow = narrow;
  style.wide = wide;
  style.gap = gap;
  style.height = height;
  style.face = QStringLiteral("Arial");
  return style;
}

// The symbol alone as a picture at 300 dpi, as the part's picture is made.
inline QImage MadePicture(const LinearType& type, const QString& data, LinearStyle style, int* result = nullptr) {
  style.dpi = 300;
  const LinearSymbol symbol = Encode(type, data, style);
  if (result != nullptr) *result = symbol.result;
  return Picture(symbol, style).convertToFormat(QImage::Format_RGB32);
}

inline bool IsDark(QRgb pixel) { return qGray(pixel) < 128; }

// Widths of the bars and spaces along one row, from the first to the last dark dot.
inline std::vector<int> RowRuns(const QImage& image, int y) {
  std::vector<int> runs;
  int first = 0;
  while (first < image.width() && !IsDark(image.pixel(first, y))) ++first;
  int last = image.width() - 1;
  while (last > first && !IsDark(image.pixel(last, y))) --last;
  for (int x = first; x <= last; ++x) {
    if (x == first || IsDark(image.pixel(x, y)) != IsDark(image.pixel(x - 1, y))) {
      runs.push_back(1);
    } else {
      ++runs.back();
    }
  }
  return runs;
}

// Dark dots in one column.
inline int DarkInColumn(const QImage& image, int x) {
  int dark = 0;
  for (int y = 0; y < image.height(); ++y) dark += IsDark(image.pixel(x, y)) ? 1 : 0;
  return dark;
}

}  // namespace qlt::test
