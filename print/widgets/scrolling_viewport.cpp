#include "print/widgets/scrolling_viewport.h"

#include <QScrollBar>
#include <algorithm>
#include <cstdlib>

namespace qlt {

namespace {

constexpr int kStepsPerPage = 20;

}  // namespace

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

void ScrollingViewport::scrollByPages(int pages) {
  const QAbstractSlider::SliderAction step = pages < 0 ? QAbstractSlider::SliderPageStepSub : QAbstractSlider::SliderPageStepAdd;
  for (int n = 0; n < std::abs(pages); ++n) verticalScrollBar()->triggerAction(step);
}

void ScrollingViewport::scrollContentsBy(int, int) { content_->move(-scrollLeft(), -scrollTop()); }

void ScrollingViewport::resizeEvent(QResizeEvent*) { updateRanges(); }

void ScrollingViewport::updateRanges() {
  const QSize view = viewport()->size();
  QScrollBar* across = horizontalScrollBar();
  QScrollBar* down = verticalScrollBar();
  across->setPageStep(std::max(1, view.width()));
  down->setPageStep(std::max(1, view.height()));
  // A wheel notch (three steps) moves the view by about a seventh of what it shows.
  across->setSingleStep(std::max(1, view.width() / kStepsPerPage));
  down->setSingleStep(std::max(1, view.height() / kStepsPerPage));
  across->setRange(0, std::max(0, content_->width() - view.width()));
  down->setRange(0, std::max(0, content_->height() - view.height()));
  content_->move(-scrollLeft(), -scrollTop());
}

}  // namespace qlt
