#pragma once
// Calls one of the drawing entry points either on a painter (GDI form) or into a picture (META
// form) with the same arguments, so that a test case is written once for both.

#include <QImage>
#include <QPainter>
#include <cmath>

namespace qlt::test {

struct BarTarget {
  QPainter* painter = nullptr;  // the GDI form when set
  int x = 0;
  int y = 0;
  int dpi = 0;  // the META form otherwise
  QImage* picture = nullptr;
};

template <typename Gdi, typename Meta, typename... Args>
int CallEntryPoint(const BarTarget& target, Gdi gdi, Meta meta, Args&&... args) {
  if (target.painter != nullptr) return gdi(*target.painter, target.x, target.y, args...);
  return meta(target.dpi, target.picture, args...);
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
