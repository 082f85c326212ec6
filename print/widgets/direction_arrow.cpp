/*
 * Draws the arrow in an upright frame about the picture's centre, then lets one rotation turn it
 * to each direction.
 */
#include "print/widgets/direction_arrow.h"

#include <QPainter>
#include <QPen>
#include <QTransform>

namespace qlt {

namespace {

constexpr int kPenWidth = 2;
constexpr int kInset = 2;

}  // namespace

QPixmap DirectionArrow(ArrowDirection direction, QSize pixels) {
  QPixmap arrow(pixels);
  arrow.fill(Qt::transparent);
  QPainter painter(&arrow);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, kPenWidth, Qt::SolidLine, Qt::RoundCap));
  // Drawn pointing up on a box of the arrow's length (down its shaft) and breadth, then turned.
  const bool across = direction == ArrowDirection::kLeft || direction == ArrowDirection::kRight;
  // Length follows the shaft and breadth lies across it, so left and right swap width and height.
  // A 20×12 picture pointing right gives length 16 and breadth 8.
  const qreal length = (across ? pixels.width() : pixels.height()) - 2 * kInset;
  const qreal breadth = (across ? pixels.height() : pixels.width()) - 2 * kInset;
  QTransform turn;
  turn.translate(pixels.width() / 2.0, pixels.height() / 2.0);
  switch (direction) {
    case ArrowDirection::kUp: break;
    case ArrowDirection::kLeft: turn.rotate(-90); break;
    case ArrowDirection::kDown: turn.rotate(180); break;
    case ArrowDirection::kRight: turn.rotate(90); break;
  }
  painter.setTransform(turn);
  const QPointF tip(0, -length / 2);
  painter.drawLine(tip, QPointF(0, length / 2));
  // Each head stroke runs half the breadth sideways and as far back along the shaft, so it meets
  // the shaft at 45 degrees.
  painter.drawLine(tip, QPointF(-breadth / 2, -length / 2 + breadth / 2));
  painter.drawLine(tip, QPointF(breadth / 2, -length / 2 + breadth / 2));
  return arrow;
}

}  // namespace qlt
