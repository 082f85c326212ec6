#include "platform/reserved_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>

#include "platform/descriptor_device.h"
#include "platform/folder_making.h"

namespace qlt {

namespace {

// Enough for any folder a person fills by hand; past it the folder counts as full.
constexpr int kLastNumber = 9999;

// Closes `descriptor` unless it is -1, and marks it closed. 0, or the errno of the failure.
int CloseDescriptor(int& descriptor) {
  if (descriptor < 0) return 0;
  const int result = ::close(descriptor);
  descriptor = -1;
  return result == 0 ? 0 : errno;
}

}  // namespace

ReservedFile::ReservedFile(const QString& folder, const QString& stem, const QString& suffix) {
  if (!reserve(folder, stem, suffix)) discard();
}

ReservedFile::~ReservedFile() { discard(); }

QIODevice* ReservedFile::device() const { return device_.get(); }

int ReservedFile::errorNumber() const {
  if (errorNumber_ != 0) return errorNumber_;
  return device_ ? device_->errorNumber() : 0;
}

bool ReservedFile::writesSucceeded() const { return errorNumber() == 0; }

bool ReservedFile::failWith(int errorNumber) {
  if (errorNumber_ == 0) errorNumber_ = errorNumber;
  return false;
}

bool ReservedFile::reserve(const QString& folder, const QString& stem, const QString& suffix) {
  const QDir dir(folder);
  path_ = dir.absoluteFilePath(stem + suffix);
  if (const int failure = MakeFolder(dir.absolutePath()); failure != 0) return failWith(failure);
  for (int n = 1; reservation_ < 0; ++n) {
    if (n > kLastNumber) return failWith(EEXIST);
    if (n > 1) path_ = dir.absoluteFilePath(QStringLiteral("%1 (%2)%3").arg(stem).arg(n).arg(suffix));
    reservation_ = ::open(QFile::encodeName(path_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (reservation_ < 0 && errno != EEXIST) return failWith(errno);
  }

  QByteArray pattern = QFile::encodeName(dir.absoluteFilePath(QStringLiteral(".%1.XXXXXX").arg(QFileInfo(path_).fileName())));
  temporary_ = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (temporary_ < 0) return failWith(errno);
  temporaryPath_ = QFile::decodeName(pattern);
  // The finished file gets the mode a new file gets here, as the held name did.
  struct stat held {};
  if (::fstat(reservation_, &held) != 0 || ::fchmod(temporary_, held.st_mode & 07777) != 0) return failWith(errno);
  device_ = std::make_unique<DescriptorDevice>(temporary_);
  return true;
}

bool ReservedFile::commit() {
  if (!device_) return false;
  if (!device_->flushBuffer()) {
    discard();
    return false;
  }
  device_.reset();
  if (::fdatasync(temporary_) != 0) failWith(errno);
  if (const int failure = CloseDescriptor(temporary_); failure != 0) failWith(failure);
  if (errorNumber_ == 0 &&
      ::rename(QFile::encodeName(temporaryPath_).constData(), QFile::encodeName(path_).constData()) != 0) {
    failWith(errno);
  }
  if (errorNumber_ != 0) {
    discard();
    return false;
  }
  temporaryPath_.clear();
  CloseDescriptor(reservation_);
  return true;
}

void ReservedFile::discard() {
  if (device_) {
    // Keeps the cause of a failed write for the message.
    failWith(device_->errorNumber());
    device_.reset();
  }
  CloseDescriptor(temporary_);
  if (!temporaryPath_.isEmpty()) ::unlink(QFile::encodeName(temporaryPath_).constData());
  temporaryPath_.clear();
  if (reservation_ >= 0) {
    // The held name goes only while it is still the file this job created.
    struct stat held {};
    struct stat now {};
    const QByteArray name = QFile::encodeName(path_);
    if (::fstat(reservation_, &held) == 0 && ::stat(name.constData(), &now) == 0 && held.st_dev == now.st_dev &&
        held.st_ino == now.st_ino) {
      ::unlink(name.constData());
    }
    CloseDescriptor(reservation_);
  }
}

}  // namespace qlt
