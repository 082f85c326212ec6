#pragma once
// Drives the programs on an X display (an XvfbServer) with real key and mouse events, through
// xdotool: finding their windows by name, giving a window the keyboard, pressing keys, typing
// text, clicking.

#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

namespace qlt::test {

class XKeyboard {
 public:
  explicit XKeyboard(const QString& display) : display_(display) {}

  // Why the keyboard cannot be driven here ("xdotool is not installed"); empty when it can.
  static QString problem();

  // The first shown window whose name matches the pattern (a regular expression), waiting at
  // most `timeoutMs` for it to appear; empty when none did.
  QString waitForWindow(const QString& namePattern, int timeoutMs = 60000) const;
  // Whether a shown window whose name matches the pattern exists now.
  bool hasWindow(const QString& namePattern) const;

  // Gives the window the keyboard (there is no window manager to do it).
  bool focus(const QString& window) const;
  // Presses the keys one after another ("alt+f", "Return").
  bool keys(const QStringList& keys) const;
  // Types the text character by character.
  bool type(const QString& text) const;
  // Clicks the left mouse button at (x, y) pixels within the window.
  bool click(const QString& window, int x, int y) const;
  // Where the window lies on the screen; nothing when it cannot be asked.
  std::optional<QRect> geometry(const QString& window) const;

 private:
  // The ids of the shown windows whose name matches, one a line; nothing when none is.
  std::optional<QString> search(const QString& namePattern) const;
  // Runs xdotool with the arguments; its output, or nothing when it failed.
  std::optional<QString> run(const QStringList& arguments) const;

  QString display_;
};

}  // namespace qlt::test
