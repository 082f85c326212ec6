#include "editor/window_arrangement.h"

#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

namespace qlt {

namespace {

// The document windows shown, neither hidden nor minimised, in `order`.
QList<QMdiSubWindow*> ShownWindows(const QMdiArea& workspace, QMdiArea::WindowOrder order) {
  QList<QMdiSubWindow*> shown;
  for (QMdiSubWindow* window : workspace.subWindowList(order)) {
    if (window->isVisible() && !window->isMinimized()) shown << window;
  }
  return shown;
}

}  // namespace

void TileHorizontally(QMdiArea& workspace) {
  const QList<QMdiSubWindow*> shown = ShownWindows(workspace, QMdiArea::CreationOrder);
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

void CascadeWindows(QMdiArea& workspace) {
  // The window used last comes last, on top of the others.
  const QList<QMdiSubWindow*> shown = ShownWindows(workspace, QMdiArea::ActivationHistoryOrder);
  if (shown.isEmpty()) return;
  QMdiSubWindow* active = workspace.activeSubWindow();
  for (QMdiSubWindow* window : shown) {
    if (window->isMaximized()) window->showNormal();
  }
  const QRect area = workspace.viewport()->rect();
  const int step = shown.first()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, shown.first());
  QPoint at(0, 0);
  for (QMdiSubWindow* window : shown) {
    // A window may reach past the workspace's edges, as a window of its size does anywhere; the
    // cascade starts again at the top left once a title bar would leave the workspace.
    if (at.x() + step > area.width() || at.y() + step > area.height()) at = QPoint(0, 0);
    window->move(at);
    window->raise();
    at += QPoint(step, step);
  }
  if (active != nullptr && shown.contains(active)) workspace.setActiveSubWindow(active);
}

QSize OwnWindowSize(const QMdiArea& workspace) {
  // Before the main window is first shown (a document named on the command line) its workspace
  // is not laid out yet: the main window, already placed, stands for it.
  const QSize area = workspace.isVisible() ? workspace.viewport()->size() : workspace.window()->size();
  if (area.width() <= 0 || area.height() <= 0) return {640, 480};
  return {area.width() * 3 / 4, area.height() * 3 / 4};
}

}  // namespace qlt
