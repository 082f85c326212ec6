#pragma once
// What the user is told when a file was not written under the name it was to replace: the name
// is no longer the file that was read or chosen (another file or a link was put in its place,
// or it was moved away), or it is not a regular file. The caller shows it (a warning box) and
// then asks where to save.

#include <QString>

namespace qlt {

// The words for `path` in `language` (0 Japanese, 1 English).
QString NameNotWrittenText(const QString& path, int language);

}  // namespace qlt
