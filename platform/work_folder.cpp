#include "platform/work_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cstdlib>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/live_owner.h"
#include "platform/owned_folder.h"
#include "platform/runtime_folder.h"

namespace qlt {

namespace {

// Owns the folder for the life of the process; the static instance removes it at exit. The
// folder is held open from the moment it is made: it is used only while its name still leads to
// it, and is removed through the descriptor, so that a folder swapped in under its name is never
// written into or emptied. Once gone, it is never made again under the same name.
class Holder {
 public:
  ~Holder() { removeNow(); }

  QString ensure() {
    std::lock_guard lock(mutex_);
    if (descriptor_ >= 0 && NamesOpenFolder(QFile::encodeName(path_), descriptor_)) {
      return path_;
    }
    forget();
    const QString runtime = PrivateRuntimeFolder();
    if (runtime.isEmpty()) {
      return {};
    }
    QByteArray name = QFile::encodeName(runtime + QStringLiteral("/quillet-work-XXXXXX"));
    if (::mkdtemp(name.data()) == nullptr) {
      return {};
    }
    descriptor_ = OpenOwnedFolder(name, false);
    // Marked in use from its making: the start of a program sweeps the folders of processes
    // that ended (leftover_sweep.h).
    if (descriptor_ < 0 || !MarkInUse(descriptor_)) {
      forget();
      return {};
    }
    path_ = QFile::decodeName(name);
    return path_;
  }

  void removeNow() {
    std::lock_guard lock(mutex_);
    if (descriptor_ >= 0) {
      RemoveFolderContents(descriptor_);
      const QByteArray name = QFile::encodeName(path_);
      if (NamesOpenFolder(name, descriptor_)) ::rmdir(name.constData());
    }
    forget();
  }

 private:
  void forget() {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = -1;
    path_.clear();
  }

  std::mutex mutex_;
  QString path_;
  int descriptor_ = -1;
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
