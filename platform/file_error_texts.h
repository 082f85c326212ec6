#pragma once
// Why a file could not be written or a folder opened, told in the user's language with the full
// path: "Cannot write /home/u/Documents/x.pdf: permission denied".

#include <QString>

namespace qlt {

// The cause of the system error `errorNumber` (an errno value), in `language` (0 Japanese,
// 1 English): words of its own for the causes a user can act on, else the system's description.
QString FileErrorCause(int errorNumber, int language);

// The file at `path` could not be written for `errorNumber`; 0 when the file's content itself
// could not be made.
QString FileWriteErrorText(const QString& path, int errorNumber, int language);

// The folder at `path` could not be shown for `errorNumber`; 0 when the desktop has no program
// that shows folders.
QString FolderOpenErrorText(const QString& path, int errorNumber, int language);

}  // namespace qlt
