#include "platform/gathering_device.h"

namespace qlt {

GatheringDevice::GatheringDevice() {
  pending_.reserve(kChunkBytes);
  open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

GatheringDevice::~GatheringDevice() { close(); }

bool GatheringDevice::flushBuffer() {
  if (!failed_ && !pending_.isEmpty() && !deliver(pending_)) failed_ = true;
  pending_.clear();
  return !failed_;
}

qint64 GatheringDevice::readData(char* /*data*/, qint64 /*maxSize*/) { return -1; }

qint64 GatheringDevice::writeData(const char* data, qint64 size) {
  if (failed_) return -1;
  pending_.append(data, static_cast<qsizetype>(size));
  if (pending_.size() >= kChunkBytes && delivering() && !flushBuffer()) return -1;
  return size;
}

}  // namespace qlt
