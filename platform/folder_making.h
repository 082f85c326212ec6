#pragma once
// Making a folder, and the folders above it, where files are to go.

#include <QString>

namespace qlt {

// Makes `folder` and each missing folder above it (mode 0777 less the umask). 0 when the folder
// exists afterwards, else the errno of the failure (ENOTDIR when a file stands in the way).
int MakeFolder(const QString& folder);

}  // namespace qlt
