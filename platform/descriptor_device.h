#pragma once
// A write-only device on an open file descriptor that keeps the system's error number of the
// first failed write, so that the failure can be told by its cause. Small writes are gathered
// into one; flushBuffer() writes what is gathered.

#include <QByteArray>
#include <QIODevice>

namespace qlt {

class DescriptorDevice : public QIODevice {
 public:
  // The descriptor stays the caller's, open until the device is done with.
  explicit DescriptorDevice(int descriptor);
  ~DescriptorDevice() override;

  bool isSequential() const override { return true; }
  // Writes what is gathered; false (and errorNumber() set) when a write failed, now or before.
  bool flushBuffer();
  // The errno of the first failed write; 0 while none failed.
  int errorNumber() const { return errorNumber_; }

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char* data, qint64 size) override;

 private:
  int descriptor_;
  QByteArray pending_;
  int errorNumber_ = 0;
};

}  // namespace qlt
