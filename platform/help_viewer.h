#pragma once
// Opens a help file (HTML) in the user's viewer for it. Nothing runs through a shell: the file
// is handed to the desktop as a local file address.

#include <QString>

namespace qlt {

// CallHtmlHelp: opens the file at `path`; a file that does not exist, or a desktop that cannot
// open it, shows nothing. True when the desktop took it.
bool CallHtmlHelp(const QString& path);

}  // namespace qlt
