#pragma once
// The per-user folder for files that live only as long as a process: the XDG runtime folder
// when it is the user's own (owned by the user, mode 0700, on a path no other user can change),
// else a private folder (mode 0700) under the user's cache folder, else one under the system's
// temporary folder: the user's folder of a fixed name there, or, where another user made that
// name first, a folder of this process's own of a name nobody can foresee (mkdtemp), removed
// when the process ends. A runtime folder named by an environment inherited from another user
// (after `su` without `-`, `sudo -E`) is that user's, and is never used.

#include <QString>

namespace qlt {

// The folder; it exists when this returns. Empty when no folder only this user can change can
// be found or made.
QString PrivateRuntimeFolder();

}  // namespace qlt
