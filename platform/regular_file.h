#pragma once
// A user's file is read only when it is a regular file. A FIFO would hold the open (and the
// program) until something writes into it, a device can be read for ever and a folder reads as
// nothing: each is a file that cannot be opened. The check and the open are one step, so that
// a name swapped for something else in between cannot slip through.

#include <QFile>
#include <QIODevice>
#include <QString>
#include <cstdint>
#include <optional>

namespace qlt {

// Opens the file its fileName() names, a symbolic link followed, for reading (with any further
// flags of `mode`, Text say) when it is a regular file; never waits. False, with the file
// closed, otherwise. Opened from the descriptor that was checked, the file answers an empty
// fileName() while it is open.
[[nodiscard]] bool OpenRegularFile(QFile& file, QIODevice::OpenMode mode = QIODevice::ReadOnly);

// True when the path names a regular file (a symbolic link followed).
bool IsRegularFile(const QString& path);

// Which file a file is: its device and inode.
struct FileIdentity {
  uint64_t device = 0;
  uint64_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

// What tells one version of a file from another: the file itself (device and inode), its size
// and the last change of its contents or attributes, to the nanosecond.
struct FileVersion {
  uint64_t device = 0;
  uint64_t inode = 0;
  int64_t size = 0;
  int64_t changedSeconds = 0;
  int64_t changedNanoseconds = 0;
  bool operator==(const FileVersion&) const = default;
  FileIdentity identity() const { return {device, inode}; }
};

// The version of the file open in `file` (OpenRegularFile); nothing when it is not open.
std::optional<FileVersion> OpenedFileVersion(const QFile& file);

// The version of the regular file the path names (a symbolic link followed); nothing for
// anything else.
std::optional<FileVersion> RegularFileVersion(const QString& path);

// Copies the regular file `source` to `destination`, written whole or not at all. False when
// the source is not a regular file or a byte of it could not be copied.
[[nodiscard]] bool CopyRegularFile(const QString& source, const QString& destination);

}  // namespace qlt
