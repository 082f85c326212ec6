#include "platform/owned_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QList>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <optional>

#include "platform/folder_files.h"

namespace qlt {

namespace {

constexpr mode_t kPrivateMode = 0700;

bool OwnedByUserOrRoot(const struct stat& status) { return status.st_uid == ::geteuid() || status.st_uid == 0; }

// Whether another user may rename or replace `child` (whose status is given) in the folder
// `parent`: when the folder is that user's, or when others may write into it and it is not
// sticky (in a sticky folder only the owner of an entry may move it).
bool OthersMayReplace(const struct stat& parent, const struct stat& child) {
  if (!OwnedByUserOrRoot(parent)) return true;
  if ((parent.st_mode & (S_IWGRP | S_IWOTH)) == 0) return false;
  return (parent.st_mode & S_ISVTX) == 0 || !OwnedByUserOrRoot(child);
}

QByteArray ParentOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  return slash <= 0 ? QByteArray("/") : path.left(slash);
}

}  // namespace

namespace {

// The folder's real path when `ownFolder` accepts its status and no other user can rename or
// replace it or any folder above it; empty otherwise.
template <typename OwnFolder>
QByteArray CheckedFolder(const QByteArray& path, OwnFolder ownFolder) {
  if (!path.startsWith('/')) return {};
  const std::unique_ptr<char, void (*)(void*)> resolved(::realpath(path.constData(), nullptr), std::free);
  if (!resolved) return {};
  const QByteArray real(resolved.get());
  struct stat child {};
  if (::lstat(real.constData(), &child) != 0 || !S_ISDIR(child.st_mode) || !ownFolder(child)) return {};
  for (QByteArray at = real; at != "/"; at = ParentOf(at)) {
    struct stat parent {};
    if (::lstat(ParentOf(at).constData(), &parent) != 0 || !S_ISDIR(parent.st_mode) ||
        OthersMayReplace(parent, child)) {
      return {};
    }
    child = parent;
  }
  return real;
}

// Whether everything within the folder open as `descriptor` is this user's, links included,
// and no folder within it lets others write into it.
bool ContentsAreUsers(int descriptor) {
  const std::optional<QList<QByteArray>> names = FolderEntryNames(descriptor);
  if (!names) return false;
  for (const QByteArray& name : *names) {
    struct stat status {};
    if (::fstatat(descriptor, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0 || status.st_uid != ::geteuid()) {
      return false;
    }
    if (!S_ISDIR(status.st_mode)) continue;
    const int inner = ::openat(descriptor, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    const bool users = inner >= 0 && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0 && ContentsAreUsers(inner);
    if (inner >= 0) ::close(inner);
    if (!users) return false;
  }
  return true;
}

}  // namespace

QByteArray FolderOnlyUserChanges(const QByteArray& path) {
  return CheckedFolder(path, [](const struct stat& folder) {
    return folder.st_uid == ::geteuid() && (folder.st_mode & 0777) == kPrivateMode;
  });
}

bool TreeOnlyUserChanges(const QByteArray& path) {
  const QByteArray real = CheckedFolder(path, [](const struct stat& folder) {
    return folder.st_uid == ::geteuid() && (folder.st_mode & (S_IWGRP | S_IWOTH)) == 0;
  });
  if (real.isEmpty()) return false;
  const int descriptor = ::open(real.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool users = NamesOpenFolder(real, descriptor) && ContentsAreUsers(descriptor);
  ::close(descriptor);
  return users;
}

int OpenOwnedFolder(const QByteArray& path, bool make) {
  if (make && ::mkdir(path.constData(), kPrivateMode) != 0 && errno != EEXIST) return -1;
  const int descriptor = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor < 0) return -1;
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || status.st_uid != ::geteuid() ||
      ((status.st_mode & 07777) != kPrivateMode && ::fchmod(descriptor, kPrivateMode) != 0)) {
    ::close(descriptor);
    return -1;
  }
  return descriptor;
}

bool NamesOpenFolder(const QByteArray& path, int descriptor) {
  struct stat named {};
  struct stat open {};
  return ::lstat(path.constData(), &named) == 0 && S_ISDIR(named.st_mode) && ::fstat(descriptor, &open) == 0 &&
         named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

bool RemoveFolderContents(int descriptor) {
  const std::optional<QList<QByteArray>> names = FolderEntryNames(descriptor);
  if (!names) return false;
  bool removed = true;
  for (const QByteArray& name : *names) {
    if (::unlinkat(descriptor, name.constData(), 0) == 0 || errno == ENOENT) continue;
    if (errno != EISDIR && errno != EPERM) {
      removed = false;
      continue;
    }
    const int inner = ::openat(descriptor, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (inner >= 0) {
      removed = RemoveFolderContents(inner) && removed;
      ::close(inner);
    }
    if (::unlinkat(descriptor, name.constData(), AT_REMOVEDIR) != 0 && errno != ENOENT) removed = false;
  }
  return removed;
}

}  // namespace qlt
