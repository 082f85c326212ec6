#pragma once
// Window > Tile and Window > Cascade: the document windows of the workspace arranged, and the
// size a document window has of its own before it is ever arranged.

#include <QSize>

class QMdiArea;

namespace qlt {

// Tiled horizontally: the shown document windows, in the order they were made, share the
// workspace's height in equal bands across its whole width; a maximised window is restored first.
void TileHorizontally(QMdiArea& workspace);

// Cascaded: the shown document windows, each restored and keeping its own size, one below and
// to the right of the other by the height of a title bar, starting again at the top left where
// the next title bar would leave the workspace; the active window last, on top.
void CascadeWindows(QMdiArea& workspace);

// The size a new document window has of its own (the one it is restored to): three quarters of
// the workspace's each way (of the main window's before it is first shown), or 640 x 480 pixels
// without either.
QSize OwnWindowSize(const QMdiArea& workspace);

}  // namespace qlt
