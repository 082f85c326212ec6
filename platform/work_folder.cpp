#include "platform/work_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cstdlib>
#include <mutex>
#include <sys/stat.h>

#include "platform/live_owner.h"
#include "platform/runtime_folder.h"

namespace qlt {

namespace {

// Owns the folder for the life of the process; the static instance removes it at exit.
class Holder {
 public:
  ~Holder() { removeNow(); }

  QString ensure() {
    std::lock_guard lock(mutex_);
    if (!path_.isEmpty() && QFileInfo(path_).isDir()) {
      return path_;
    }
    if (path_.isEmpty()) {
      QByteArray name = QFile::encodeName(PrivateRuntimeFolder() + QStringLiteral("/quillet-work-XXXXXX"));
      // Marked in use from its making: the start of a program sweeps the folders of processes
      // that ended (leftover_sweep.h).
      if (::mkdtemp(name.data()) == nullptr || !inUse_.hold(QFile::decodeName(name))) {
        return {};
      }
      path_ = QFile::decodeName(name);
    } else if (::mkdir(QFile::encodeName(path_).constData(), 0700) != 0 || !inUse_.hold(path_)) {
      return {};
    }
    return path_;
  }

  void removeNow() {
    std::lock_guard lock(mutex_);
    if (!path_.isEmpty()) {
      QDir(path_).removeRecursively();
    }
  }

 private:
  std::mutex mutex_;
  QString path_;
  FolderInUse inUse_;
};

Holder& TheHolder() {
  static Holder holder;
  return holder;
}

}  // namespace

QString WorkFolder::path() { return TheHolder().ensure(); }

QString WorkFolder::slotPath(int slot) {
  const QString root = path();
  if (root.isEmpty()) {
    return {};
  }
  const QString folder = root + QLatin1Char('/') + QString::number(slot);
  if (!QFileInfo(folder).isDir()) {
    ::mkdir(QFile::encodeName(folder).constData(), 0700);
  }
  return folder;
}

std::optional<QString> WorkFolder::resolveStoredPath(QStringView storedPath) {
  QStringList parts;
  for (const QStringView piece : storedPath.split(QLatin1Char('\\'))) {
    for (const QStringView name : piece.split(QLatin1Char('/'))) {
      if (!name.isEmpty()) {
        parts << name.toString();
      }
    }
  }
  if (parts.isEmpty() || parts.first().compare(QLatin1String("tmp"), Qt::CaseInsensitive) != 0) {
    return std::nullopt;
  }
  parts.removeFirst();
  for (const QString& name : parts) {
    if (name == QLatin1String("..") || name == QLatin1String(".") || name.contains(QLatin1Char(':'))) {
      return std::nullopt;
    }
  }
  const QString root = path();
  if (root.isEmpty()) {
    return std::nullopt;
  }
  return parts.isEmpty() ? root : root + QLatin1Char('/') + parts.join(QLatin1Char('/'));
}

bool WorkFolder::contains(const QString& candidate) {
  const QString root = path();
  if (root.isEmpty() || candidate.isEmpty()) {
    return false;
  }
  const QString clean = QDir::cleanPath(QFileInfo(candidate).absoluteFilePath());
  return clean == root || clean.startsWith(root + QLatin1Char('/'));
}

void WorkFolder::remove() { TheHolder().removeNow(); }

}  // namespace qlt
