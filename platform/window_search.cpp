#include "platform/window_search.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <algorithm>
#include <atomic>
#include <optional>

#include "platform/runtime_folder.h"

namespace qlt {

namespace {

const QString kCaptionSuffix = QStringLiteral(".caption");
const QString kLockSuffix = QStringLiteral(".lock");

QString CaptionsFolder() {
  const QString folder = PrivateRuntimeFolder() + QStringLiteral("/quillet-windows");
  QDir().mkpath(folder);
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
  stem_ = CaptionsFolder() + QLatin1Char('/') + QString::number(QCoreApplication::applicationPid()) +
          QLatin1Char('-') + QString::number(windows++);
}

PublishedCaption::~PublishedCaption() { withdraw(); }

void PublishedCaption::publish(const QString& caption) {
  if (!lock_) {
    lock_ = MakeLock(stem_);
    if (!lock_->tryLock(0)) {
      lock_.reset();
      return;
    }
  }
  QSaveFile file(stem_ + kCaptionSuffix);
  if (file.open(QIODevice::WriteOnly) && file.write(caption.toUtf8()) >= 0) file.commit();
}

void PublishedCaption::withdraw() {
  if (!lock_) return;
  QFile::remove(stem_ + kCaptionSuffix);
  lock_.reset();  // unlocks and removes the lock file
}

int16_t WindowFind(const QString& caption, int16_t length) {
  const QString wanted = caption.left(std::max<int16_t>(length, 0));
  QDir folder(CaptionsFolder());
  for (const QString& name : folder.entryList({QStringLiteral("*") + kCaptionSuffix}, QDir::Files)) {
    const QString stem = folder.filePath(name.chopped(kCaptionSuffix.size()));
    const std::optional<QString> published = LiveCaption(stem);
    if (published && published->startsWith(wanted)) return 1;
  }
  return 0;
}

}  // namespace qlt
