/*
 * Looks for /sys as the folder where making a file fails with EACCES, removing the probe file if
 * it was made.
 */
#include "tests/support/unwritable_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace qlt::test {

QString UnwritableFolder() {
  const int probe = ::open("/sys/quillet-write-probe", O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (probe >= 0) {
    ::close(probe);
    ::unlink("/sys/quillet-write-probe");
    return QString();
  }
  // Any other error, such as ENOENT where /sys does not exist, gives an empty string.
  return errno == EACCES ? QStringLiteral("/sys") : QString();
}

}  // namespace qlt::test
