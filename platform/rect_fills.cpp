#include "platform/rect_fills.h"

#include <QPainter>
#include <algorithm>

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
  for (const auto& [rgba, rects] : byColour_) {
    painter.setBrush(QColor::fromRgba(rgba));
    painter.drawRects(rects.data(), static_cast<int>(rects.size()));
  }
  painter.restore();
  byColour_.clear();
}

}  // namespace qlt
