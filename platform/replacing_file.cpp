#include "platform/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>

#include "platform/descriptor_device.h"

namespace qlt {

namespace {

// Names tried for the new file before giving up: each is random, so a clash is rare.
constexpr int kNamesTried = 64;

FileIdentity IdentityOf(const struct stat& status) {
  return {static_cast<uint64_t>(status.st_dev), static_cast<uint64_t>(status.st_ino)};
}

}  // namespace

NameState NameStateOf(const QString& path) {
  struct stat status {};
  const QByteArray name = QFile::encodeName(path);
  if (name.isEmpty()) return {};
  // Nothing that can be seen: a file written there is made anew, or fails for its own cause.
  if (::lstat(name.constData(), &status) != 0) return {NameState::Kind::kAbsent, {}};
  if (!S_ISREG(status.st_mode)) return {};
  return {NameState::Kind::kRegularFile, IdentityOf(status)};
}

ReplacingFile::ReplacingFile(QString path, std::optional<NameState> expected)
    : path_(std::move(path)), expected_(expected) {}

ReplacingFile::~ReplacingFile() { discard(); }

QIODevice* ReplacingFile::device() const { return device_.get(); }

int ReplacingFile::errorNumber() const {
  if (errorNumber_ != 0) return errorNumber_;
  return device_ ? device_->errorNumber() : 0;
}

bool ReplacingFile::fail(int errorNumber) {
  if (errorNumber_ == 0) errorNumber_ = errorNumber;
  return false;
}

bool ReplacingFile::open() {
  discard();
  errorNumber_ = 0;
  identity_.reset();
  const QFileInfo info(path_);
  const QString stem = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.');
  for (int tried = 0; temporary_ < 0; ++tried) {
    if (tried == kNamesTried) return fail(EEXIST);
    temporaryName_ = QFile::encodeName(stem + QString::number(QRandomGenerator::global()->generate(), 36));
    // Made here and now, or not at all: an existing name, a link included, is never opened.
    temporary_ = ::open(temporaryName_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (temporary_ < 0 && errno != EEXIST) {
      temporaryName_.clear();
      return fail(errno);
    }
  }
  // The new file keeps the mode of the file it replaces, as a file rewritten in place would.
  struct stat old {};
  if (::stat(QFile::encodeName(path_).constData(), &old) == 0 && S_ISREG(old.st_mode)) {
    ::fchmod(temporary_, old.st_mode & 07777);
  }
  device_ = std::make_unique<DescriptorDevice>(temporary_);
  return true;
}

ReplacingFile::Result ReplacingFile::commit() {
  if (!device_) return Result::kFailed;
  const bool flushed = device_->flushBuffer();
  fail(device_->errorNumber());
  device_.reset();
  struct stat written {};
  if (flushed && ::fdatasync(temporary_) != 0) fail(errno);
  if (errorNumber_ == 0 && ::fstat(temporary_, &written) != 0) fail(errno);
  if (::close(temporary_) != 0) fail(errno);
  temporary_ = -1;
  if (errorNumber_ != 0) {
    discard();
    return Result::kFailed;
  }
  if (expected_ && NameStateOf(path_) != *expected_) {
    discard();
    return Result::kNameChanged;
  }
  if (::rename(temporaryName_.constData(), QFile::encodeName(path_).constData()) != 0) {
    fail(errno);
    discard();
    return Result::kFailed;
  }
  temporaryName_.clear();
  identity_ = IdentityOf(written);
  return Result::kWritten;
}

void ReplacingFile::discard() {
  if (device_) {
    fail(device_->errorNumber());
    device_.reset();
  }
  if (temporary_ >= 0) ::close(temporary_);
  temporary_ = -1;
  if (!temporaryName_.isEmpty()) ::unlink(temporaryName_.constData());
  temporaryName_.clear();
}

}  // namespace qlt
