#pragma once
// The start of the editor: refuse a second start, show the splash window, build the tables,
// read the settings, make sure a usable printer is current, show the main window, then offer
// the documents recovered from an end where nobody could be asked.

#include <QString>

namespace qlt {

class MainWindow;

// StartApp. `previousInstance` tells whether another process of the editor runs for this user.
// `commandLine` names the document to open ("" for none). False when the program must end:
// the reason has been shown and the main window was never shown.
bool StartApp(MainWindow& main, bool previousInstance, const QString& commandLine);

}  // namespace qlt
