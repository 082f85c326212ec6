/*
 * Hands each gathered chunk to the descriptor with write(), looping over partial writes and
 * retrying writes a signal interrupted; any other failure keeps errno and its text as the device's
 * error.
 */
#include "platform/descriptor_device.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qlt {

DescriptorDevice::DescriptorDevice(int descriptor) : descriptor_(descriptor) {}

bool DescriptorDevice::deliver(QByteArrayView chunk) {
  const char* data = chunk.data();
  qsizetype left = chunk.size();
  while (left > 0) {
    const ssize_t written = ::write(descriptor_, data, static_cast<size_t>(left));
    if (written < 0) {
      if (errno == EINTR) continue;
      errorNumber_ = errno;
      setErrorString(QString::fromLocal8Bit(std::strerror(errorNumber_)));
      return false;
    }
    // A partial write advances past what was written, and the rest goes in the next turn.
    data += written;
    left -= written;
  }
  return true;
}

}  // namespace qlt
