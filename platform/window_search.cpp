#include "platform/window_search.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <algorithm>
#include <atomic>
#include <optional>

#include "platform/owned_folder.h"
#include "platform/replacing_file.h"
#include "platform/runtime_folder.h"

namespace qlt {

namespace {

const QString kCaptionSuffix = QStringLiteral(".caption");
const QString kLockSuffix = QStringLiteral(".lock");

// The folder of the captions, made where missing; empty when there is no folder of this user's
// alone to hold them.
QString CaptionsFolder() {
  const QString runtime = PrivateRuntimeFolder();
  if (runtime.isEmpty()) return {};
  const QString folder = runtime + QStringLiteral("/quillet-windows");
  const int descriptor = OpenOwnedFolder(QFile::encodeName(folder), true);
  if (descriptor < 0) return {};
  ::close(descriptor);
  return folder;
}

// Only a dead publisher makes a caption stale, never its age.
std::unique_ptr<QLockFile> MakeLock(const QString& stem) {
  auto lock = std::make_unique<QLockFile>(stem + kLockSuffix);
  lock->setStaleLockTime(0);
  return lock;
}

// The caption published under the stem, or nothing when its publisher no longer runs (its
// files are removed then).
std::optional<QString> LiveCaption(const QString& stem) {
  const std::unique_ptr<QLockFile> lock = MakeLock(stem);
  if (lock->tryLock(0)) {
    QFile::remove(stem + kCaptionSuffix);
    lock->unlock();
    return std::nullopt;
  }
  if (lock->error() != QLockFile::LockFailedError) return std::nullopt;
  QFile file(stem + kCaptionSuffix);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return QString::fromUtf8(file.readAll());
}

}  // namespace

PublishedCaption::PublishedCaption() {
  static std::atomic<int> windows = 0;
  const QString folder = CaptionsFolder();
  if (folder.isEmpty()) return;
  stem_ = folder + QLatin1Char('/') + QString::number(QCoreApplication::applicationPid()) +
          QLatin1Char('-') + QString::number(windows++);
}

PublishedCaption::~PublishedCaption() { withdraw(); }

void PublishedCaption::publish(const QString& caption) {
  if (stem_.isEmpty()) return;
  if (!lock_) {
    lock_ = MakeLock(stem_);
    if (!lock_->tryLock(0)) {
      lock_.reset();
      return;
    }
  }
  // A new file in place of the old one: the caption is never written into an existing file.
  ReplacingFile file(stem_ + kCaptionSuffix);
  if (file.open() && file.device()->write(caption.toUtf8()) >= 0) file.commit();
}

void PublishedCaption::withdraw() {
  if (!lock_) return;
  QFile::remove(stem_ + kCaptionSuffix);
  lock_.reset();  // unlocks and removes the lock file
}

int16_t WindowFind(const QString& caption, int16_t length) {
  const QString wanted = caption.left(std::max<int16_t>(length, 0));
  const QString captions = CaptionsFolder();
  if (captions.isEmpty()) return 0;
  QDir folder(captions);
  for (const QString& name : folder.entryList({QStringLiteral("*") + kCaptionSuffix}, QDir::Files)) {
    const QString stem = folder.filePath(name.chopped(kCaptionSuffix.size()));
    const std::optional<QString> published = LiveCaption(stem);
    if (published && published->startsWith(wanted)) return 1;
  }
  return 0;
}

}  // namespace qlt
