#include "platform/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/descriptor_device.h"

namespace qlt {

namespace {

// Names tried for the new file before giving up: each is random, so a clash is rare.
constexpr int kNamesTried = 64;

FileIdentity IdentityOf(const struct stat& status) {
  return {static_cast<uint64_t>(status.st_dev), static_cast<uint64_t>(status.st_ino)};
}

// Copies `size` bytes from `source` into `target` from their starts, cuts the target there and
// syncs it: 0, or the errno of the failure.
int CopyWhole(int source, int target, int64_t size) {
  constexpr std::size_t kChunk = 64 * 1024;
  std::vector<char> chunk(kChunk);
  for (off_t at = 0; at < size;) {
    const ssize_t got = ::pread(source, chunk.data(), std::min<std::size_t>(kChunk, static_cast<std::size_t>(size - at)), at);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return got < 0 ? errno : EIO;
    for (ssize_t put = 0; put < got;) {
      const ssize_t wrote = ::pwrite(target, chunk.data() + put, static_cast<std::size_t>(got - put), at + put);
      if (wrote < 0 && errno == EINTR) continue;
      if (wrote <= 0) return wrote < 0 ? errno : EIO;
      put += wrote;
    }
    at += got;
  }
  if (::ftruncate(target, size) != 0 || ::fdatasync(target) != 0) return errno;
  return 0;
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
  keptCopy_.clear();
  const QFileInfo info(path_);
  const QString stem = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.');
  for (int tried = 0; temporary_ < 0; ++tried) {
    if (tried == kNamesTried) return fail(EEXIST);
    temporaryName_ = QFile::encodeName(stem + QString::number(QRandomGenerator::global()->generate(), 36));
    // Made here and now, or not at all: an existing name, a link included, is never opened.
    temporary_ = ::open(temporaryName_.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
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
  if (errorNumber_ != 0) {
    discard();
    return Result::kFailed;
  }
  if (expected_ && NameStateOf(path_) != *expected_) {
    discard();
    return Result::kNameChanged;
  }
  if (::rename(temporaryName_.constData(), QFile::encodeName(path_).constData()) != 0) {
    // Another user's file in a sticky folder: only its owner may replace it.
    if (errno == EPERM || errno == EACCES) return writeInPlace(written.st_size, errno);
    fail(errno);
    discard();
    return Result::kFailed;
  }
  if (::close(temporary_) != 0) fail(errno);  // the file is whole and synced already
  temporary_ = -1;
  temporaryName_.clear();
  identity_ = IdentityOf(written);
  return Result::kWritten;
}

ReplacingFile::Result ReplacingFile::writeInPlace(int64_t size, int renameError) {
  // The file under the name, never a link's target, and only while it is the file expected.
  const int target = ::open(QFile::encodeName(path_).constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  struct stat status {};
  const bool regular = target >= 0 && ::fstat(target, &status) == 0 && S_ISREG(status.st_mode);
  if (!regular || (expected_ && *expected_ != NameState{NameState::Kind::kRegularFile, IdentityOf(status)})) {
    const int openError = target < 0 ? errno : 0;
    if (target >= 0) ::close(target);
    discard();
    // A name that stands for another file now (a link put there, say) is a name that changed.
    if (regular || (expected_ && NameStateOf(path_) != *expected_)) return Result::kNameChanged;
    fail(openError != 0 ? openError : renameError);
    return Result::kFailed;
  }
  // From here the file under the name is not whole until the copy is: the new file stays beside
  // it until then.
  const int copied = CopyWhole(temporary_, target, size);
  const int closed = ::close(target) == 0 ? 0 : errno;
  if (copied != 0 || closed != 0) {
    fail(copied != 0 ? copied : closed);
    ::close(temporary_);
    temporary_ = -1;
    keptCopy_ = QFile::decodeName(temporaryName_);
    temporaryName_.clear();
    return Result::kFailed;
  }
  discard();
  identity_ = IdentityOf(status);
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
