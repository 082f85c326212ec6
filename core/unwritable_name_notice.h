#pragma once
// The box that says a file was not written under the name it was to replace: the name is no
// longer the file that was read or chosen (another file or a link was put in its place, or it
// was moved away), or it is not a regular file. The caller then asks where to save.

#include <QString>

namespace qlt {

// The words for `path` in `language` (0 Japanese, 1 English).
QString NameNotWrittenText(const QString& path, int language);

// Shows the box for `path` (ShowWarningBox).
void TellNameNotWritten(const QString& path);

}  // namespace qlt
