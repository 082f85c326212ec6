#include "editor/window_arrangement.h"

#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace qlt {

void TileHorizontally(QMdiArea& workspace) {
  QList<QMdiSubWindow*> shown;
  for (QMdiSubWindow* window : workspace.subWindowList(QMdiArea::CreationOrder)) {
    if (window->isVisible() && !window->isMinimized()) shown << window;
  }
  if (shown.isEmpty()) return;
  const QRect area = workspace.viewport()->rect();
  const int count = static_cast<int>(shown.size());
  for (int k = 0; k < count; ++k) {
    QMdiSubWindow* window = shown[k];
    if (window->isMaximized()) window->showNormal();
    const int top = area.height() * k / count;
    const int bottom = area.height() * (k + 1) / count;
    window->setGeometry(0, top, area.width(), bottom - top);
  }
}

}  // namespace qlt
