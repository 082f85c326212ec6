#include "core/widgets/list_width.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace qlt {

void FitListToEntries(QComboBox& box) {
  QAbstractItemView* list = box.view();
  const QFontMetrics metrics(list->font());
  int widest = 0;
  for (int row = 0; row < box.count(); ++row) widest = std::max(widest, metrics.horizontalAdvance(box.itemText(row)));
  // Room for the entry's own margins, the frame and a scroll bar should the list need one.
  const QStyle* style = list->style();
  const int margins = 4 * style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 2 * list->frameWidth() +
                      style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) + 8;
  list->setMinimumWidth(std::max(box.width(), widest + margins));
}

}  // namespace qlt
