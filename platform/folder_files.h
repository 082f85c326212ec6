#pragma once
// Files kept in a folder only this user changes (owned_folder.h), reached through the folder's
// descriptor, never through a link: each written whole under a temporary name made exclusively,
// synced, then given its name where nothing holds it yet; read back only when it is a regular
// file of this user.

#include <QByteArray>
#include <QList>
#include <functional>
#include <optional>

class QIODevice;

namespace qlt {

// The names in the folder open as `folder`, but "." and ".."; nothing when it cannot be read.
std::optional<QList<QByteArray>> FolderEntryNames(int folder);

// Whether `name` in the folder is a regular file of this user (a link at the name is not).
bool IsOwnRegularFile(int folder, const QByteArray& name);

// Makes the file `name` in the folder from what `write` writes (false from it drops the file):
// 0 when it was made, else the errno of the failure (EEXIST when the name was taken, which
// nothing replaced). The file has mode 0600; it and the folder's new name for it are synced to
// the disk.
int WriteNewFile(int folder, const QByteArray& name, const std::function<bool(QIODevice&)>& write);

// The bytes of `name` in the folder when it is a regular file of this user of at most
// `largest` bytes; nothing otherwise. Never waits: a FIFO is no regular file.
std::optional<QByteArray> ReadOwnFile(int folder, const QByteArray& name, qint64 largest);

// Removes `name` from the folder (a link itself, never its target). False when something stood
// there and could not be removed.
bool RemoveFolderEntry(int folder, const QByteArray& name);

}  // namespace qlt
