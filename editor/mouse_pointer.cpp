/*
 * Sets and clears the wait cursor; clearing pops every stacked override, however many were set.
 */
#include "editor/mouse_pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace qlt {

void SetBusyPointer() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

void SetDefaultPointer() {
  while (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
}

}  // namespace qlt
