#pragma once
// The end of the editor: after the user confirms, the settings are written back and the work
// folder is removed. Open documents are neither saved nor asked about.

namespace qlt {

// MDIForm_QueryUnload: message 119; Cancel keeps the program running and writes nothing
// (false). OK writes the language, the dialog style, the folder of the current document (when
// it has a path) and the unit, removes the work folder, and answers true: the program ends.
bool QueryUnload();

}  // namespace qlt
