/*
 * Reads regular files only, checking the same descriptor it then reads from. OpenRegularDescriptor
 * opens without waiting, confirms a regular file with fstat, then restores blocking reads;
 * OpenRegularFile hands that descriptor to a QFile. The two version functions build a FileVersion
 * from stat by path or fstat on the open handle. CopyRegularFile reads through OpenRegularFile and
 * writes through a QSaveFile.
 */
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <QSaveFile>

#include "platform/stream_copy.h"

namespace qlt {

namespace {

// The descriptor of the regular file at path, open for reading and blocking as usual; -1 for
// anything else. Opening without waiting is what keeps a FIFO from holding the call.
int OpenRegularDescriptor(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  if (name.isEmpty()) return -1;
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat status {};
  // fstat runs on the opened descriptor rather than the path, so the check covers exactly the file
  // that will be read; flags stays -1 unless it is regular.
  const int flags = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) ? ::fcntl(fd, F_GETFL) : -1;
  if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) {
    ::close(fd);
    return -1;
  }
  return fd;
}

FileVersion VersionOf(const struct stat& status) {
  return FileVersion{static_cast<uint64_t>(status.st_dev), static_cast<uint64_t>(status.st_ino),
                     static_cast<int64_t>(status.st_size), static_cast<int64_t>(status.st_ctim.tv_sec),
                     static_cast<int64_t>(status.st_ctim.tv_nsec)};
}

}  // namespace

bool OpenRegularFile(QFile& file, QIODevice::OpenMode mode) {
  file.close();
  const int fd = OpenRegularDescriptor(file.fileName());
  if (fd < 0) return false;
  // On success the QFile owns and later closes the descriptor; on failure it is closed here.
  if (!file.open(fd, mode | QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return false;
  }
  return true;
}

std::optional<FileVersion> RegularFileVersion(const QString& path) {
  struct stat status {};
  const QByteArray name = QFile::encodeName(path);
  // stat follows a symbolic link, so a link to a regular file counts.
  if (name.isEmpty() || ::stat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return VersionOf(status);
}

std::optional<FileVersion> OpenedFileVersion(const QFile& file) {
  struct stat status {};
  if (file.handle() < 0 || ::fstat(file.handle(), &status) != 0) return std::nullopt;
  return VersionOf(status);
}

bool IsRegularFile(const QString& path) { return RegularFileVersion(path).has_value(); }

bool CopyRegularFile(const QString& source, const QString& destination) {
  QFile from(source);
  if (!OpenRegularFile(from)) return false;
  QSaveFile to(destination);
  // Returning before commit leaves the destination unchanged, since QSaveFile only replaces it on
  // commit.
  if (!to.open(QIODevice::WriteOnly) || !CopyBytes(from, to, from.size())) return false;
  return to.commit();
}

}  // namespace qlt
