#include "platform/standard_descriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <cerrno>

namespace qlt {

void TakeClosedStandardDescriptors() {
  for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
    if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free number is this one: those below it are open by now.
    const int opened = ::open("/dev/null", O_RDWR);
    if (opened > STDERR_FILENO) ::close(opened);
  }
}

void TellStandardError(const QString& text) {
  if (::fcntl(STDERR_FILENO, F_GETFD) == -1) return;
  const QByteArray bytes = text.toLocal8Bit();
  qsizetype written = 0;
  while (written < bytes.size()) {
    const ssize_t done = ::write(STDERR_FILENO, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return;
    written += done;
  }
}

}  // namespace qlt
