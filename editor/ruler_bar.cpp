/*
 * Paints a ruler from marks computed elsewhere. Each mark's twip values are divided by the
 * screen's twips per pixel: positions along the ruler by one axis, tick ends across it by the
 * other. The results are drawn as lines and text over a teal fill.
 */
#include "editor/ruler_bar.h"

#include <QPainter>

#include "platform/screen_metrics.h"

namespace qlt {

namespace {

const QColor kRulerTeal(0, 128, 128);

}  // namespace

RulerBar::RulerBar(Qt::Orientation orientation, QWidget* parent) : QWidget(parent), orientation_(orientation) {
  setObjectName(orientation == Qt::Horizontal ? QStringLiteral("pctMemX") : QStringLiteral("pctMemY"));
  QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
  font.setPointSize(9);
  setFont(font);
  // paintEvent fills its whole rectangle before drawing anything, which lets Qt skip erasing the
  // background under this attribute.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

void RulerBar::showMarks(std::vector<RulerMark> marks) {
  marks_ = std::move(marks);
  update();
}

void RulerBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kRulerTeal);
  painter.setPen(QPen(palette().color(QPalette::HighlightedText), 1));
  const bool across = orientation_ == Qt::Horizontal;
  const double along = across ? TwipsPerPixelX() : TwipsPerPixelY();
  const double thick = across ? TwipsPerPixelY() : TwipsPerPixelX();
  const QFontMetrics metrics(font());
  for (const RulerMark& mark : marks_) {
    // At 15 twips per pixel, a mark at 1440 twips lands on pixel 96 and the inner edge at 375
    // twips on pixel 25.
    const int at = static_cast<int>(std::lround(mark.at / along));
    const int inner = static_cast<int>(std::lround(kRulerThickness / thick));
    const int end = static_cast<int>(std::lround(mark.tickTo / thick));
    if (across) {
      painter.drawLine(at, inner, at, end);
    } else {
      painter.drawLine(inner, at, end, at);
    }
    if (mark.label.isEmpty()) continue;
    // The vertical ruler ignores labelShift and puts every label 50 twips past its tick. drawText
    // takes a baseline, so the ascent is added to bring the label's top to the corner point.
    const int shift = static_cast<int>(std::lround((across ? mark.labelShift : 50) / along));
    const QPoint corner = across ? QPoint(at + shift, 0) : QPoint(0, at + shift);
    painter.drawText(corner + QPoint(0, metrics.ascent()), mark.label);
  }
}

}  // namespace qlt
