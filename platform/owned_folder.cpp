#include "platform/owned_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QList>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <optional>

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

// The names in the folder open as `descriptor`, but "." and "..".
std::optional<QList<QByteArray>> EntryNames(int descriptor) {
  // A description of its own: reading through a copy of `descriptor` would move its position.
  const int own = ::openat(descriptor, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (own < 0) return std::nullopt;
  const std::unique_ptr<DIR, int (*)(DIR*)> folder(::fdopendir(own), ::closedir);
  if (!folder) {
    ::close(own);
    return std::nullopt;
  }
  QList<QByteArray> names;
  while (const dirent* entry = ::readdir(folder.get())) {
    const QByteArray name(entry->d_name);
    if (name != "." && name != "..") names << name;
  }
  return names;
}

}  // namespace

QByteArray FolderOnlyUserChanges(const QByteArray& path) {
  if (!path.startsWith('/')) return {};
  const std::unique_ptr<char, void (*)(void*)> resolved(::realpath(path.constData(), nullptr), std::free);
  if (!resolved) return {};
  const QByteArray real(resolved.get());
  struct stat child {};
  if (::lstat(real.constData(), &child) != 0 || !S_ISDIR(child.st_mode) || child.st_uid != ::geteuid() ||
      (child.st_mode & 0777) != kPrivateMode) {
    return {};
  }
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
  const std::optional<QList<QByteArray>> names = EntryNames(descriptor);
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
