#pragma once
// The editor program's print window as a user works it on an X display, in English: opened from
// the main window with Ctrl+P, the count typed into its box and its print button clicked.

#include <QString>

#include "tests/support/x_keyboard.h"

namespace qlt::test {

// Opens the print window of the main window's document (the X window `mainWindow`): the print
// window's X window, empty when it did not open.
inline QString OpenPrintWindow(const XKeyboard& x, const QString& mainWindow) {
  if (!x.focus(mainWindow) || !x.keys({QStringLiteral("ctrl+p")})) return {};
  return x.waitForWindow(QStringLiteral("^Print"));
}

// Prints `count` from the print window `printWindow`, left open: whether every step was taken.
inline bool PrintInPrintWindow(const XKeyboard& x, const QString& printWindow, const QString& count) {
  // The count box and the print button of the print window, in pixels of the window.
  constexpr int kCountX = 466;
  constexpr int kCountY = 305;
  constexpr int kStartX = 564;
  constexpr int kStartY = 288;
  return !printWindow.isEmpty() && x.focus(printWindow) && x.click(printWindow, kCountX, kCountY) &&
         x.keys({QStringLiteral("ctrl+a")}) && x.type(count) && x.click(printWindow, kStartX, kStartY);
}

// Prints `count` of the main window's document from its print window, left open.
inline bool PrintFromPrintWindow(const XKeyboard& x, const QString& mainWindow, const QString& count) {
  return PrintInPrintWindow(x, OpenPrintWindow(x, mainWindow), count);
}

}  // namespace qlt::test
