/*
 * Sets and clears Qt's application-wide override cursor.
 */
#include "platform/mouse_pointer.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

namespace qlt {

void SetBusyPointer() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

// Override cursors stack, so each is popped until none is left.
void SetDefaultPointer() {
  while (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
}

void ShowBusy(bool busy) {
  if (!busy) {
    SetDefaultPointer();
    return;
  }
  SetBusyPointer();
  // Lets the wait cursor appear before the caller's long work blocks the event loop.
  QCoreApplication::processEvents();
}

}  // namespace qlt
