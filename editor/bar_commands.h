#pragma once
// BarToolClick: what a click on a tool of barMain does, chosen by the tool's name. A name
// without a command does nothing.

#include <QString>

namespace qlt {

class MainWindow;

void BarToolClick(MainWindow& main, const QString& name);

// BarComboChange: the zoom box's new text (a leading number of 25 to 600 percent) changes the
// current document's zoom; any other box does nothing yet.
void BarComboChange(MainWindow& main, const QString& name, const QString& text);

// What follows a document's opening on the active window: its canvas cleared, the undo steps
// dropped, the document tools enabled, the zoom box showing the document's zoom, the rulers
// and the whole canvas drawn again.
void ShowOpenedDocument(MainWindow& main);

}  // namespace qlt
