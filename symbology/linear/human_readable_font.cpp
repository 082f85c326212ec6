#include "symbology/linear/human_readable_font.h"

#include <QFontMetricsF>
#include <QtMath>
#include <cstdlib>

namespace qlt {

QFont HumanReadableFont(const QString& face, int width, int height, const QPaintDevice* device) {
  QFont font(face);
  font.setStyleStrategy(QFont::NoAntialias);
  if (height != 0) font.setPixelSize(std::abs(height));
  if (width != 0) {
    const qreal natural = QFontMetricsF(font, device).averageCharWidth();
    if (natural > 0) font.setStretch(qBound(1, qRound(100.0 * std::abs(width) / natural), 4000));
  }
  return font;
}

}  // namespace qlt
