#pragma once
// Folders that only this user can change: where the programs keep files that live as long as a
// process (the work folder, window captions, locks). A folder on a path that another user can
// change could be renamed and replaced by a link while we use it, turning our writes and
// removals onto files of that user's choosing; such a folder is never used.

#include <QByteArray>

namespace qlt {

// The folder's real path (links of the path resolved) when it is a folder of this user with
// mode 0700 and no other user can rename or replace it or any folder above it; empty otherwise.
// Root can change anything and counts as no other user.
QByteArray FolderOnlyUserChanges(const QByteArray& path);

// Whether the folder at `path` and everything within it is this user's, no other user may write
// into it or a folder within it, and no other user can rename or replace it or any folder above
// it: a tree where tools that follow links can be let loose (root counts as no other user).
bool TreeOnlyUserChanges(const QByteArray& path);

// A descriptor of the folder at `path` (the link itself is refused, never followed) when it is
// a folder of this user, given mode 0700 when it had another; -1 otherwise. When `make`, the
// folder is made (mode 0700) where nothing is at the name.
int OpenOwnedFolder(const QByteArray& path, bool make);

// Whether `path` still names the folder open as `descriptor` (the same device and inode, the
// name not a link).
bool NamesOpenFolder(const QByteArray& path, int descriptor);

// Removes everything inside the folder open as `descriptor`, sub-folders and all, by name
// relative to the descriptor and never through a link: a link inside is removed, not followed.
// False when something could not be removed.
bool RemoveFolderContents(int descriptor);

}  // namespace qlt
