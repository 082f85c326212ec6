#pragma once
// Files and addresses handed to the desktop to open (the manual's pages in the browser). On an
// X11 or Wayland desktop the desktop's opener (xdg-open) runs as a child of the program, whose
// end is watched: an opener that fails (no program on the desktop takes web pages) is told, as
// the toolkit's own hand-over never tells it. Elsewhere (off screen, no xdg-open) the toolkit's
// desktop services take the address. Nothing runs through a shell.

#include <QUrl>
#include <functional>

namespace qlt {

// Hands `address` to the desktop. False when it could not be handed over at all; `failedLater`
// runs when the desktop's opener ended later without opening it.
bool OpenOnDesktop(const QUrl& address, std::function<void()> failedLater = {});

}  // namespace qlt
