#pragma once
// Makes a one-dimensional symbol the two ways the program does, so that a test case is written
// once for both: painted on a print job's page, or alone as the part's picture.

#include <QImage>
#include <QPainter>
#include <cmath>

#include "symbology/linear/linear_symbol.h"

namespace qlt::test {

struct BarTarget {
  QPainter* painter = nullptr;  // painted on the page when set
  int x = 0;
  int y = 0;
  int dpi = 0;  // otherwise made as a picture at this resolution
  QImage* picture = nullptr;
};

// On a painter the text is measured on the painter's device and the turned symbol's top-left
// corner goes at x, y; otherwise the picture is the symbol alone at the target's resolution (a
// null picture when the symbol is not made). The result of making the symbol.
inline int DrawSymbol(const BarTarget& target, const LinearType& type, const QString& data, LinearStyle style) {
  if (target.painter != nullptr) {
    const LinearSymbol symbol = Encode(type, data, style, *target.painter->device());
    Paint(*target.painter, symbol, style, QPoint(target.x, target.y));
    return symbol.result;
  }
  style.dpi = target.dpi;
  const LinearSymbol symbol = Encode(type, data, style);
  *target.picture = Picture(symbol, style);
  return symbol.result;
}

// Sizes as a label printer of the given resolution gets them from a part: a narrow bar of about
// 0.25 mm, ratio 2.5 (wide rounded halves to even), bars 10 mm high, a 9-point text line.
struct PrintValues {
  int dpi = 0;
  int n = 0;
  int w = 0;
  int h = 0;
  int fh = 0;
};

inline PrintValues PrintValuesAt(int dpi) {
  PrintValues v;
  v.dpi = dpi;
  v.n = qMax(2, qRound(dpi / 100.0));
  v.w = static_cast<int>(std::nearbyint(v.n * 2.5));  // halves to even, as the callers round
  v.h = qRound(dpi * 10 / 25.4);
  v.fh = -qRound(9.0 * dpi / 72.0);
  return v;
}

}  // namespace qlt::test
