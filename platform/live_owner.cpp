#include "platform/live_owner.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

namespace qlt {

namespace {

bool LockRefusedByFileSystem(int error) {
  return error == ENOLCK || error == EOPNOTSUPP || error == EINVAL || error == ENOSYS;
}

int TakeLock(int descriptor) {
  int result = 0;
  do {
    result = ::flock(descriptor, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  return result == 0 ? 0 : errno;
}

}  // namespace

bool MarkInUse(int descriptor) {
  const int failure = TakeLock(descriptor);
  if (failure != 0) return LockRefusedByFileSystem(failure);
  // Removed between its making and its mark: it has no name any more.
  struct stat marked {};
  return ::fstat(descriptor, &marked) == 0 && marked.st_nlink > 0;
}

bool TakeIfLeftOver(int descriptor) { return TakeLock(descriptor) == 0; }

FolderInUse::~FolderInUse() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

bool FolderInUse::hold(const QString& folder) {
  // Given up first: a mark of this process on the same folder would refuse the new one.
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor_ >= 0 && MarkInUse(descriptor_)) return true;
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
  return false;
}

}  // namespace qlt
