#include "platform/partial_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>

#include "platform/descriptor_device.h"
#include "platform/folder_making.h"
#include "platform/live_owner.h"

namespace qlt {

namespace {

// Enough for any folder a person fills by hand; past it the folder counts as full.
constexpr int kLastNumber = 9999;
constexpr int kHiddenNameTries = 100;
constexpr char kHiddenPrefix[] = ".quillet-partial-";
constexpr int kRandomLength = 6;

QString RandomLetters() {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  QString letters;
  for (int n = 0; n < kRandomLength; ++n) {
    letters += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof kLetters) - 1)]);
  }
  return letters;
}

// Closes `descriptor` unless it is -1, and marks it closed. 0, or the errno of the failure.
int CloseDescriptor(int& descriptor) {
  if (descriptor < 0) return 0;
  const int result = ::close(descriptor);
  descriptor = -1;
  return result == 0 ? 0 : errno;
}

// Whether a link cannot be made on this file system at all (as opposed to the name being taken).
bool LinksRefused(int error) { return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EMLINK; }

}  // namespace

bool IsPartialFileName(const QString& name) {
  static const QRegularExpression pattern(QStringLiteral("^\\.quillet-partial-[A-Za-z0-9]{%1}\\.[A-Za-z0-9]+$")
                                              .arg(kRandomLength));
  return pattern.match(name).hasMatch();
}

PartialFile::PartialFile(const QString& folder, const QString& stem, const QString& suffix)
    : folder_(QDir(folder).absolutePath()), stem_(stem), suffix_(suffix) {
  path_ = QDir(folder_).filePath(stem + suffix);
  if (!open(folder_)) discard();
}

PartialFile::~PartialFile() { discard(); }

QIODevice* PartialFile::device() const { return device_.get(); }

int PartialFile::errorNumber() const {
  if (errorNumber_ != 0) return errorNumber_;
  return device_ ? device_->errorNumber() : 0;
}

bool PartialFile::writesSucceeded() const { return errorNumber() == 0; }

bool PartialFile::failWith(int errorNumber) {
  if (errorNumber_ == 0) errorNumber_ = errorNumber;
  return false;
}

bool PartialFile::open(const QString& folder) {
  if (const int failure = MakeFolder(folder); failure != 0) return failWith(failure);
  for (int tries = 0; tries < kHiddenNameTries; ++tries) {
    const QString hidden = QDir(folder).filePath(QString::fromLatin1(kHiddenPrefix) + RandomLetters() + suffix_);
    // The mode a new file gets here, which the named file keeps.
    descriptor_ = ::open(QFile::encodeName(hidden).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor_ < 0) {
      if (errno == EEXIST) continue;
      return failWith(errno);
    }
    // Marked before anything is written; one a sweep took before its mark is left to the sweep.
    if (!MarkInUse(descriptor_)) {
      CloseDescriptor(descriptor_);
      continue;
    }
    hiddenPath_ = hidden;
    device_ = std::make_unique<DescriptorDevice>(descriptor_);
    return true;
  }
  return failWith(EEXIST);
}

int PartialFile::giveName(const QString& candidate) {
  const QByteArray from = QFile::encodeName(hiddenPath_);
  const QByteArray to = QFile::encodeName(candidate);
  if (::link(from.constData(), to.constData()) == 0) {
    ::unlink(from.constData());
    return 0;
  }
  if (!LinksRefused(errno)) return errno;
  // A file system without links (FAT) still renames without replacing.
  if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) return 0;
  return errno;
}

bool PartialFile::commit() {
  if (!device_) return false;
  if (!device_->flushBuffer()) {
    discard();
    return false;
  }
  device_.reset();
  if (::fdatasync(descriptor_) != 0) failWith(errno);
  bool named = false;
  for (int n = 1; !named && errorNumber_ == 0; ++n) {
    if (n > kLastNumber) {
      failWith(EEXIST);
      break;
    }
    const QString candidate =
        n == 1 ? QDir(folder_).filePath(stem_ + suffix_)
               : QDir(folder_).filePath(QStringLiteral("%1 (%2)%3").arg(stem_).arg(n).arg(suffix_));
    const int failure = giveName(candidate);
    if (failure == EEXIST) continue;
    if (failure != 0) {
      failWith(failure);
      break;
    }
    path_ = candidate;
    hiddenPath_.clear();
    named = true;
  }
  if (errorNumber_ != 0) {
    discard();
    return false;
  }
  // The mark goes with the hidden name, not before.
  CloseDescriptor(descriptor_);
  return true;
}

void PartialFile::discard() {
  if (device_) {
    // Keeps the cause of a failed write for the message.
    failWith(device_->errorNumber());
    device_.reset();
  }
  if (!hiddenPath_.isEmpty()) ::unlink(QFile::encodeName(hiddenPath_).constData());
  hiddenPath_.clear();
  CloseDescriptor(descriptor_);
}

}  // namespace qlt
