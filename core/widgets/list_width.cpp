#include "core/widgets/list_width.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace qlt {

namespace {

int WidestEntry(const QComboBox& box, const QFontMetrics& metrics) {
  int widest = 0;
  for (int row = 0; row < box.count(); ++row) widest = std::max(widest, metrics.horizontalAdvance(box.itemText(row)));
  return widest;
}

// The width the closed box needs to draw its widest entry whole, as the style frames it.
int ClosedBoxWidth(const QComboBox& box) {
  QStyleOptionComboBox option;
  option.initFrom(&box);
  option.editable = box.isEditable();
  option.frame = box.hasFrame();
  const QSize entry(WidestEntry(box, box.fontMetrics()), box.fontMetrics().height());
  return box.style()->sizeFromContents(QStyle::CT_ComboBox, &option, entry, &box).width();
}

}  // namespace

void FitListToEntries(QComboBox& box) {
  QAbstractItemView* list = box.view();
  const int widest = WidestEntry(box, QFontMetrics(list->font()));
  // Room for the entry's own margins, the frame and a scroll bar should the list need one.
  const QStyle* style = list->style();
  const int margins = 4 * style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 2 * list->frameWidth() +
                      style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) + 8;
  // The box grows to the right, to the edge of what holds it at most.
  const QWidget* holder = box.parentWidget();
  const int room = holder != nullptr ? holder->contentsRect().right() + 1 - box.x() : box.width();
  box.resize(std::max(box.width(), std::min(ClosedBoxWidth(box), room)), box.height());
  list->setMinimumWidth(std::max(box.width(), widest + margins));
}

}  // namespace qlt
