#pragma once
// A write-only device that gathers small writes into chunks of 64 KiB and hands each chunk on
// whole (deliver): to a file, to a print server. The first failure is kept: every later write
// fails, so that a writer learns it at its next write.

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>

namespace qlt {

class GatheringDevice : public QIODevice {
 public:
  // The size of a chunk; a single write larger than that is handed on as one chunk.
  static constexpr qsizetype kChunkBytes = 64 * 1024;

  ~GatheringDevice() override;
  GatheringDevice(const GatheringDevice&) = delete;
  GatheringDevice& operator=(const GatheringDevice&) = delete;

  bool isSequential() const override { return true; }
  // Hands on what is gathered; false when that failed, now or before.
  bool flushBuffer();
  // Whether handing a chunk on failed.
  bool failed() const { return failed_; }

 protected:
  // Open for writing.
  GatheringDevice();
  // Hands `chunk` on whole; false when it could not, which fails the device (the reason is the
  // deriving device's to keep).
  virtual bool deliver(QByteArrayView chunk) = 0;
  // Whether chunks may be handed on yet; until then they are gathered whatever their size.
  virtual bool delivering() const { return true; }
  // Forgets what is gathered.
  void dropGathered() { pending_.clear(); }
  // Fails the device from now on, whatever is gathered dropped.
  void markFailed() {
    failed_ = true;
    pending_.clear();
  }

  qint64 readData(char* data, qint64 maxSize) final;
  qint64 writeData(const char* data, qint64 size) final;

 private:
  QByteArray pending_;
  bool failed_ = false;
};

}  // namespace qlt
