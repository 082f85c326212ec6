#pragma once
// The start of the print-only edition: refuse a second start and a running editor, build the
// tables, read the settings, make sure a usable printer is current, then load and show the
// print window as the program's main window and offer the documents this edition kept as
// recovery copies (light/recovered_documents.h).

#include <QString>

namespace qlt::light {

class LightWindow;

// StartLightApp. `previousInstance` tells whether another process of this edition runs for
// this user; `commandLine` names the document to open ("" for none). False when the program
// must end: the reason has been shown and the window was never shown.
bool StartLightApp(LightWindow& window, bool previousInstance, const QString& commandLine);

}  // namespace qlt::light
