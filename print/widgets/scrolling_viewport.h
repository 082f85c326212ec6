#pragma once
// A scrolling viewport that the program sizes itself: a virtual width and height, and a
// horizontal and a vertical scroll position that can be read and set. Its children live on
// content(), whose corner is the scrolled view's origin.

#include <QAbstractScrollArea>
#include <QSize>

namespace qlt {

class ScrollingViewport : public QAbstractScrollArea {
 public:
  explicit ScrollingViewport(QWidget* parent = nullptr);

  QWidget* content() const { return content_; }

  // The size of the scrolled view in pixels; the positions reach as far as it leaves hidden.
  void setVirtualSize(QSize pixels);
  QSize virtualSize() const;

  int scrollLeft() const;
  int scrollTop() const;
  // Out-of-range positions are held at the nearest end.
  void setScrollLeft(int pixels);
  void setScrollTop(int pixels);
  // Down (positive) or up by whole pages of what the viewport shows, as Page Down and Page Up.
  void scrollByPages(int pages);

 protected:
  void scrollContentsBy(int dx, int dy) override;
  // Also the viewport's own resizing, which the scroll bars' showing and hiding causes.
  void resizeEvent(QResizeEvent* event) override;

 private:
  void updateRanges();

  QWidget* content_;
};

}  // namespace qlt
