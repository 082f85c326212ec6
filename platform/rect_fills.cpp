#include "platform/rect_fills.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>

#include "platform/pdf/pdf_page_recorder.h"

namespace qlt {

namespace {

// Whether `next` continues `last` along a row or down a column as one rectangle.
bool Continues(const QRect& last, const QRect& next) {
  if (last.top() == next.top() && last.height() == next.height()) return last.right() + 1 == next.left();
  if (last.left() == next.left() && last.width() == next.width()) return last.bottom() + 1 == next.top();
  return false;
}

}  // namespace

void RectFills::add(const QRect& rect, const QColor& colour) {
  if (rect.isEmpty()) return;
  const QRgb rgba = colour.rgba();
  auto same = std::find_if(byColour_.begin(), byColour_.end(), [rgba](const auto& fills) { return fills.first == rgba; });
  if (same == byColour_.end()) same = byColour_.insert(byColour_.end(), {rgba, {}});
  std::vector<QRect>& rects = same->second;
  if (!rects.empty() && Continues(rects.back(), rect)) {
    rects.back() = rects.back().united(rect);
  } else {
    rects.push_back(rect);
  }
}

void RectFills::fill(QPainter& painter) {
  if (byColour_.empty()) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::NoPen);
  // A PDF page's dots come back to a rasteriser a hair off the dot grid (the page is in
  // points), and one that inks every pixel a rectangle touches would widen each bar by a dot;
  // edges a hair inside keep each rectangle on its own dots.
  const bool onPdfPage = pdf::DrawsOnPdfPage(painter);
  std::vector<QRectF> shaved;
  for (const auto& [rgba, rects] : byColour_) {
    painter.setBrush(QColor::fromRgba(rgba));
    if (onPdfPage) {
      constexpr qreal kHair = 1.0 / 64;
      shaved.clear();
      for (const QRect& rect : rects) {
        shaved.emplace_back(rect.x() + kHair, rect.y() + kHair, rect.width() - 2 * kHair, rect.height() - 2 * kHair);
      }
      painter.drawRects(shaved.data(), static_cast<int>(shaved.size()));
    } else {
      painter.drawRects(rects.data(), static_cast<int>(rects.size()));
    }
  }
  painter.restore();
  byColour_.clear();
}

}  // namespace qlt
