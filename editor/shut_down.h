#pragma once
// The end of the editor: after the user confirms and each changed document was saved or let
// go, the settings are written back and the work folder is removed. The same shut-down steps
// run, without a question, when the desktop session ends or the program is told to end by a
// signal (editor/session_end.h), after the changed documents were kept as recovery copies.

#include <span>

#include "services/unsaved_changes.h"

namespace qlt {

class Document;

// MDIForm_QueryUnload: message 119, then Save, Don't save or Cancel for each of the open
// documents that holds changes, each brought to the front; Cancel at any of them keeps the program running and writes nothing (false).
// Otherwise the recovery copies written earlier in this run go (the user has answered for every
// document), RunShutDownSteps, and true: the program ends.
bool QueryUnload(std::span<Document* const> open, const Document* current, const BringToFront& bringToFront);

// Writes the language, the dialog style, the folder of `current`, the document the user was
// working in (when there is one and it has a path) and the unit, and removes the work folder.
void RunShutDownSteps(const Document* current);
// Whether RunShutDownSteps has run in this process.
bool ShutDownStepsHaveRun();

}  // namespace qlt
