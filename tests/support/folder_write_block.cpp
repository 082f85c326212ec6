#include "tests/support/folder_write_block.h"

#include <QFile>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace qlt::test {

namespace {

// Sets or clears the folder's immutable flag; false with errno set when the file system or the
// user cannot.
bool SetImmutable(const QString& folder, bool on) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (done) {
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  const int error = errno;
  ::close(fd);
  errno = error;
  return done;
}

// Whether a new file can be made in the folder (and is removed again).
bool CanMakeFile(const QString& folder) {
  QFile probe(folder + QStringLiteral("/probe-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
  if (!probe.open(QIODevice::WriteOnly)) return false;
  probe.close();
  probe.remove();
  return true;
}

}  // namespace

FolderWriteBlock::FolderWriteBlock(const QString& folder) : folder_(folder) {
  immutable_ = SetImmutable(folder, true);
  if (!immutable_) {
    problem_ = QStringLiteral("the immutable flag could not be set on %1 (%2)")
                   .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
    readOnly_ = QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
  }
  blocked_ = !CanMakeFile(folder);
  if (!blocked_) problem_ += QStringLiteral("; a file could still be made in %1").arg(folder);
}

FolderWriteBlock::~FolderWriteBlock() {
  if (immutable_) SetImmutable(folder_, false);
  if (readOnly_) QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace qlt::test
