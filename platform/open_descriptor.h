#pragma once
// An open file descriptor, closed when it goes.

#include <unistd.h>

#include <cerrno>

namespace qlt {

class OpenDescriptor {
 public:
  explicit OpenDescriptor(int value) : value_(value) {}
  ~OpenDescriptor() {
    if (value_ >= 0) ::close(value_);
  }
  OpenDescriptor(const OpenDescriptor&) = delete;
  OpenDescriptor& operator=(const OpenDescriptor&) = delete;
  int get() const { return value_; }
  bool isOpen() const { return value_ >= 0; }
  // Closes it now: 0, or the errno of a failed close.
  int close() {
    const int result = value_ >= 0 ? ::close(value_) : 0;
    value_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int value_;
};

}  // namespace qlt
