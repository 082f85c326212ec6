#pragma once
// The folders of a user's settings and caches: the XDG variables when they name a folder,
// else the usual folders in HOME. A service user often has no usable HOME (unset, "/", a folder
// that does not exist or that the user cannot write); the settings then go to a private folder
// under the runtime folder (runtime_folder.h), and the first use says so on standard error,
// since nothing else would tell where they went.

#include <QString>

namespace qlt {

// The folder of the user's settings files: XDG_CONFIG_HOME, else HOME/.config, else
// "settings" in the private runtime folder. Empty when none of them can be had.
QString UserConfigFolder();

// The folder of the user's caches: XDG_CACHE_HOME, else HOME/.cache; empty without either.
QString UserCacheFolder();

// The temporary folder as the environment names it: TMPDIR, else /tmp. Unlike QDir::tempPath(),
// which is empty for a folder that does not exist, it is never empty, so that what is made in it
// is not made in the working folder and what cannot be made in it names it.
QString TemporaryFolder();

// What the user must give for the settings to be kept, said when they cannot be written: the
// state of HOME and of the variables that name the folders.
QString UserConfigFolderNeeds();

}  // namespace qlt
