#include "symbology/linear/human_readable_font.h"

#include <QFontMetricsF>
#include <QtMath>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "symbology/linear/bar_drawing.h"

namespace qlt {

namespace {

// The magnitude of a size in pixels, held at the largest a line's characters may have: the
// symbols refuse a line shown larger (linear_symbol.h), and a line not shown is never measured.
int Pixels(int size) { return static_cast<int>(std::min(std::abs(int64_t{size}), int64_t{kLargestCharacterDots})); }

}  // namespace

QFont HumanReadableFont(const QString& face, int width, int height, const QPaintDevice* device) {
  QFont font(face);
  font.setStyleStrategy(QFont::NoAntialias);
  if (height != 0) font.setPixelSize(Pixels(height));
  if (width != 0) {
    const qreal natural = QFontMetricsF(font, device).averageCharWidth();
    if (natural > 0) font.setStretch(qRound(qBound(1.0, 100.0 * Pixels(width) / natural, 4000.0)));
  }
  return font;
}

}  // namespace qlt
