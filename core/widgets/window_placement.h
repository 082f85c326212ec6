#pragma once
// Applies the window placement computed at start-up (in twips) to windows.

class QWidget;

namespace qlt {

// The main window: top WindowMarginTop, left WindowMarginLeft, size WindowWidth x WindowHeight.
void PlaceMainWindow(QWidget* window);

// The control-code palette: top 12 x WindowMarginTop, left 12 x WindowMarginLeft.
void PlaceCtrlPalette(QWidget* palette);

// The preview window: size WindowWidth x WindowHeight.
void SizePreviewWindow(QWidget* window);

}  // namespace qlt
