#include "symbology/linear/symbol_painter.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/picture/picture_limits.h"
#include "platform/rect_fills.h"

namespace qlt {
namespace {

int NormalRotation(int rotation) {
  return rotation == 90 || rotation == 180 || rotation == 270 ? rotation : 0;
}

// Maps the symbol's own coordinates to the turned extent, clockwise on a y-down surface.
QTransform TurnTransform(QSize size, int rotation) {
  const qreal w = size.width();
  const qreal h = size.height();
  switch (NormalRotation(rotation)) {
    case 90:
      return QTransform(0, 1, -1, 0, h, 0);
    case 180:
      return QTransform(-1, 0, 0, -1, w, h);
    case 270:
      return QTransform(0, -1, 1, 0, 0, w);
    default:
      return QTransform();
  }
}

}  // namespace

int DotsPerMetre(int dpi) {
  return static_cast<int>(std::lround(std::clamp(dpi / 0.0254, 1.0, double{std::numeric_limits<int>::max()})));
}

QSize TurnedSize(QSize size, int rotation) {
  const int turn = NormalRotation(rotation);
  return turn == 90 || turn == 270 ? size.transposed() : size;
}

void PaintSymbol(QPainter& painter, QPoint topLeft, const SymbolLayout& layout, int rotation, const BarColors& colors) {
  const QTransform turn = TurnTransform(layout.size, rotation) * QTransform::fromTranslate(topLeft.x(), topLeft.y());
  // Rectangles are turned here, so that they stay on whole dots.
  const auto turned = [&turn](const QRect& rect) { return turn.mapRect(QRectF(rect)).toRect(); };
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.fillRect(turned(layout.barBand), colors.space);
  for (const TextItem& item : layout.texts) painter.fillRect(turned(item.box), colors.textBack);
  RectFills bars;
  for (const QRect& bar : layout.bars) bars.add(turned(bar), colors.bar);
  bars.fill(painter);
  if (!layout.texts.empty()) {
    painter.setTransform(turn, true);
    painter.setFont(layout.font);
    painter.setPen(colors.text);
    for (const TextItem& item : layout.texts) painter.drawText(item.box, item.alignment, item.text);
  }
  painter.restore();
}

QImage RenderSymbol(const SymbolLayout& layout, int rotation, const BarColors& colors, int dpi) {
  const QSize size = TurnedSize(layout.size, rotation).expandedTo(QSize(1, 1));
  if (!PictureSizeAllowed(size)) return {};
  QImage picture(size, QImage::Format_RGB32);
  if (picture.isNull()) return {};
  const int dotsPerMeter = DotsPerMetre(dpi);
  picture.setDotsPerMeterX(dotsPerMeter);
  picture.setDotsPerMeterY(dotsPerMeter);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  PaintSymbol(painter, QPoint(0, 0), layout, rotation, colors);
  return picture;
}

}  // namespace qlt
