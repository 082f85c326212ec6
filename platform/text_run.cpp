#include "platform/text_run.h"

#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace qlt {

namespace {

// How far a glyph may be stretched, across against down, and still go through the glyph cache.
constexpr double kCachedProportion = 8;

// The stretch of the painter's text, across against down.
double Proportion(const QPainter& painter) {
  const QTransform t = painter.combinedTransform();
  const int stretch = painter.font().stretch();
  const double across = std::hypot(t.m11(), t.m12()) * (stretch > 0 ? stretch / 100.0 : 1.0);
  const double down = std::hypot(t.m21(), t.m22());
  if (!(across > 0) || !(down > 0)) return 0;
  return std::max(across / down, down / across);
}

}  // namespace

int TextPixelSize(double pixels, const QPainter* painter) {
  double largest = kMaxTextPixels;
  if (painter != nullptr && painter->device() != nullptr) {
    largest = std::min(largest, double(std::max(painter->device()->width(), painter->device()->height())));
  }
  if (!(pixels >= 1)) return 1;  // NaN too
  return static_cast<int>(std::lround(std::min(pixels, std::max(largest, 1.0))));
}

void PaintTextRun(QPainter& painter, QPointF at, const QString& text) {
  const double proportion = Proportion(painter);
  if (proportion == 0) return;  // flattened to nothing
  if (proportion <= kCachedProportion) {
    painter.drawText(at, text);
    return;
  }
  QPainterPath outline;
  outline.addText(at, painter.font(), text);
  // Outlines are not hinted: a cosmetic stroke round them keeps strokes thinner than a pixel
  // from falling between the pixels, as hinting keeps them in the glyph cache.
  const QColor colour = painter.pen().color();
  painter.fillPath(outline, colour);
  painter.strokePath(outline, QPen(colour, 0));
}

}  // namespace qlt
