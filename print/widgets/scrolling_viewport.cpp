#include "print/widgets/scrolling_viewport.h"

#include <QScrollBar>
#include <algorithm>

namespace qlt {

ScrollingViewport::ScrollingViewport(QWidget* parent) : QAbstractScrollArea(parent), content_(new QWidget(viewport())) {}

void ScrollingViewport::setVirtualSize(QSize pixels) {
  content_->resize(pixels);
  updateRanges();
}

QSize ScrollingViewport::virtualSize() const { return content_->size(); }

int ScrollingViewport::scrollLeft() const { return horizontalScrollBar()->value(); }
int ScrollingViewport::scrollTop() const { return verticalScrollBar()->value(); }
void ScrollingViewport::setScrollLeft(int pixels) { horizontalScrollBar()->setValue(pixels); }
void ScrollingViewport::setScrollTop(int pixels) { verticalScrollBar()->setValue(pixels); }

void ScrollingViewport::scrollContentsBy(int, int) { content_->move(-scrollLeft(), -scrollTop()); }

void ScrollingViewport::resizeEvent(QResizeEvent*) { updateRanges(); }

void ScrollingViewport::updateRanges() {
  const QSize view = viewport()->size();
  QScrollBar* across = horizontalScrollBar();
  QScrollBar* down = verticalScrollBar();
  across->setPageStep(std::max(1, view.width()));
  down->setPageStep(std::max(1, view.height()));
  across->setRange(0, std::max(0, content_->width() - view.width()));
  down->setRange(0, std::max(0, content_->height() - view.height()));
  content_->move(-scrollLeft(), -scrollTop());
}

}  // namespace qlt
