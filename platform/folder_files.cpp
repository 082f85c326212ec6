#include "platform/folder_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QRandomGenerator>
#include <cerrno>
#include <memory>

#include "platform/descriptor_device.h"
#include "platform/open_descriptor.h"

namespace qlt {

namespace {

// Temporary names tried before giving up: each is random, so a clash is rare.
constexpr int kNamesTried = 64;

bool IsOwnRegular(const struct stat& status) { return S_ISREG(status.st_mode) && status.st_uid == ::geteuid(); }


}  // namespace

std::optional<QList<QByteArray>> FolderEntryNames(int folder) {
  // A description of its own: reading through a copy of `folder` would move its position.
  const int own = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (own < 0) return std::nullopt;
  const std::unique_ptr<DIR, int (*)(DIR*)> entries(::fdopendir(own), ::closedir);
  if (!entries) {
    ::close(own);
    return std::nullopt;
  }
  QList<QByteArray> names;
  while (const dirent* entry = ::readdir(entries.get())) {
    const QByteArray name(entry->d_name);
    if (name != "." && name != "..") names << name;
  }
  return names;
}

bool IsOwnRegularFile(int folder, const QByteArray& name) {
  struct stat status {};
  return ::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 && IsOwnRegular(status);
}

int WriteNewFile(int folder, const QByteArray& name, const std::function<bool(QIODevice&)>& write) {
  QByteArray temporary;
  int made = -1;
  for (int tried = 0; made < 0; ++tried) {
    if (tried == kNamesTried) return EEXIST;
    temporary = '.' + name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
    // Made here and now, or not at all: an existing name, a link included, is never opened.
    made = ::openat(folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (made < 0 && errno != EEXIST) return errno;
  }
  OpenDescriptor file(made);
  int error = 0;
  {
    DescriptorDevice device(file.get());
    const bool written = write(device);
    if (!device.flushBuffer()) error = device.errorNumber();
    if (error == 0 && !written) error = EIO;
  }
  if (error == 0 && ::fdatasync(file.get()) != 0) error = errno;
  const int closed = file.close();
  if (error == 0) error = closed;
  // The name is given only where nothing holds it: a file there, or a link, is never replaced.
  if (error == 0 && ::renameat2(folder, temporary.constData(), folder, name.constData(), RENAME_NOREPLACE) != 0) {
    error = errno;
  }
  if (error != 0) {
    ::unlinkat(folder, temporary.constData(), 0);
    return error;
  }
  // The name too survives a power cut. A folder that cannot be synced (some file systems take no
  // fsync of a folder) still holds the file, whole, under its name.
  ::fsync(folder);
  return 0;
}

std::optional<QByteArray> ReadOwnFile(int folder, const QByteArray& name, qint64 largest) {
  const OpenDescriptor file(::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat status {};
  if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !IsOwnRegular(status) || status.st_size > largest) {
    return std::nullopt;
  }
  QByteArray bytes(static_cast<qsizetype>(status.st_size), Qt::Uninitialized);
  qsizetype at = 0;
  while (at < bytes.size()) {
    const ssize_t got = ::read(file.get(), bytes.data() + at, static_cast<size_t>(bytes.size() - at));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    at += got;
  }
  bytes.truncate(at);
  return bytes;
}

bool RemoveFolderEntry(int folder, const QByteArray& name) {
  return ::unlinkat(folder, name.constData(), 0) == 0 || errno == ENOENT;
}

}  // namespace qlt
