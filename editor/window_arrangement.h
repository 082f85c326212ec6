#pragma once
// Window > Tile: the document windows one above the other, each as wide as the workspace.

class QMdiArea;

namespace qlt {

// Tiled horizontally: the shown document windows, in the order they were made, share the
// workspace's height in equal bands across its whole width; a maximised window is restored first.
void TileHorizontally(QMdiArea& workspace);

}  // namespace qlt
