#pragma once
// The desktop's system-information tool, which the About box offers to start: the first of a
// fixed list of known programs found on the path, started as a program of its own (never
// through a shell).

#include <QString>

namespace qlt {

// The full path of the tool, or the empty text when none of the known programs is installed.
QString FindSystemInfoTool();

// Starts the tool, detached. False when none is installed or it could not be started.
bool StartSystemInfoTool();

}  // namespace qlt
