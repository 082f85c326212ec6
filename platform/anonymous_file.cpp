#include "platform/anonymous_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>

namespace qlt {

namespace {

constexpr qint64 kChunk = 1024 * 1024;

}  // namespace

AnonymousFile::AnonymousFile() {
  descriptor_ = ::open(QFile::encodeName(QDir::tempPath()).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (descriptor_ >= 0) return;
  // A file system without unnamed files (or no temporary folder): memory, which also goes with
  // the process.
  descriptor_ = ::memfd_create("quillet-job-data", MFD_CLOEXEC);
  if (descriptor_ < 0) errorNumber_ = errno;
}

AnonymousFile::~AnonymousFile() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

bool AnonymousFile::append(const QByteArray& bytes) {
  if (descriptor_ < 0) return false;
  const char* data = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(descriptor_, data, static_cast<size_t>(left));
    if (written < 0) {
      if (errno == EINTR) continue;
      errorNumber_ = errno;
      return false;
    }
    data += written;
    left -= written;
  }
  return true;
}

QByteArray AnonymousFile::readAt(qint64 offset, qint64 maximum) {
  if (descriptor_ < 0 || maximum <= 0) return {};
  QByteArray bytes(static_cast<qsizetype>(maximum), Qt::Uninitialized);
  ssize_t read = 0;
  do {
    read = ::pread(descriptor_, bytes.data(), static_cast<size_t>(maximum), static_cast<off_t>(offset));
  } while (read < 0 && errno == EINTR);
  if (read < 0) {
    errorNumber_ = errno;
    return {};
  }
  bytes.truncate(static_cast<qsizetype>(read));
  return bytes;
}

QByteArray AnonymousFile::contents() {
  QByteArray all;
  for (QByteArray chunk = readAt(0, kChunk); !chunk.isEmpty(); chunk = readAt(all.size(), kChunk)) all += chunk;
  return all;
}

}  // namespace qlt
