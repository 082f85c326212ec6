#pragma once
// A write-only device on an open file descriptor that keeps the system's error number of the
// first failed write, so that the failure can be told by its cause. Small writes are gathered
// into one; flushBuffer() writes what is gathered.

#include "platform/gathering_device.h"

namespace qlt {

class DescriptorDevice : public GatheringDevice {
 public:
  // The descriptor stays the caller's, open until the device is done with.
  explicit DescriptorDevice(int descriptor);

  // The errno of the first failed write; 0 while none failed.
  int errorNumber() const { return errorNumber_; }

 protected:
  bool deliver(QByteArrayView chunk) override;

 private:
  int descriptor_;
  int errorNumber_ = 0;
};

}  // namespace qlt
