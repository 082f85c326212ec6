#include "platform/live_owner.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

}  // namespace qlt
