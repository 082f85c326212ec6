#pragma once
// The editor's answers to the ends that come from outside it (services/program_end.h). When the
// desktop session ends and the user may be asked, Save, Don't save or Cancel is asked for each
// changed document (Cancel asks the session not to end); where nobody can be asked (a session
// that does not let the program ask, SIGTERM, SIGHUP), each changed document is kept as a
// recovery copy (core/recovery_copies.h) that the next start offers. When the program then
// quits, the shut-down steps run, unless File > End has run them already. A print run under way
// in the print window is stopped after its page first.

#include "services/program_end.h"

namespace qlt {

class MainWindow;

// The session manager's commit request for the main window's open documents: false when the
// user cancelled, and the session should not end.
bool CommitSessionData(MainWindow& main, bool userMayBeAsked);

// The editor's steps for ProgramEnd; the folder kept is that of the main window's current
// document.
ProgramEndSteps EditorEndSteps(MainWindow& main);

}  // namespace qlt
