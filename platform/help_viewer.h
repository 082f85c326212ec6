#pragma once
// Opens a help file (HTML) in the user's viewer for it. Nothing runs through a shell: the file
// is handed to the desktop as a local file address.

#include <QString>
#include <cstdint>

namespace qlt {

// CallHtmlHelp: opens the file at `path`; a file that does not exist, or a desktop that cannot
// open it, shows nothing. True when the desktop took it.
bool CallHtmlHelp(const QString& path);

// The help file for the language: "qltdoc.html" for Japanese (0), "qltdoc_E.html" for any
// other flag, in the help folder of the resources.
QString HelpFilePath(int16_t langFlag);

}  // namespace qlt
