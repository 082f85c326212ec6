#pragma once
// The per-user folder for files that live only as long as a process: the XDG runtime folder,
// or a private folder (mode 0700) under the cache folder on systems without one.

#include <QString>

namespace qlt {

// The folder; it exists when this returns, unless it cannot be made.
QString PrivateRuntimeFolder();

}  // namespace qlt
