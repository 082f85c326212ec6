#include "platform/descriptor_device.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qlt {

namespace {

constexpr qsizetype kGathered = 64 * 1024;

}  // namespace

DescriptorDevice::DescriptorDevice(int descriptor) : descriptor_(descriptor) {
  pending_.reserve(kGathered);
  open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

DescriptorDevice::~DescriptorDevice() { close(); }

bool DescriptorDevice::flushBuffer() {
  const char* data = pending_.constData();
  qsizetype left = errorNumber_ == 0 ? pending_.size() : 0;
  while (left > 0) {
    const ssize_t written = ::write(descriptor_, data, static_cast<size_t>(left));
    if (written < 0) {
      if (errno == EINTR) continue;
      errorNumber_ = errno;
      break;
    }
    data += written;
    left -= written;
  }
  pending_.clear();
  if (errorNumber_ != 0) setErrorString(QString::fromLocal8Bit(std::strerror(errorNumber_)));
  return errorNumber_ == 0;
}

qint64 DescriptorDevice::readData(char* /*data*/, qint64 /*maxSize*/) { return -1; }

qint64 DescriptorDevice::writeData(const char* data, qint64 size) {
  if (errorNumber_ != 0) return -1;
  pending_.append(data, static_cast<qsizetype>(size));
  if (pending_.size() >= kGathered && !flushBuffer()) return -1;
  return size;
}

}  // namespace qlt
