#include "platform/runtime_folder.h"

#include <stdlib.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QMutex>
#include <cstdlib>

#include "platform/folder_making.h"
#include "platform/owned_folder.h"
#include "platform/user_folders.h"

namespace qlt {

namespace {

// The folder `name` in `parent` (both made where missing) when it is a folder only this user
// changes; empty otherwise.
QString MadePrivateFolder(const QString& parent, const QString& name) {
  if (MakeFolder(parent) != 0) return {};
  const QByteArray path = QFile::encodeName(parent + QLatin1Char('/') + name);
  const int descriptor = OpenOwnedFolder(path, true);
  if (descriptor < 0) return {};
  ::close(descriptor);
  return QFile::decodeName(FolderOnlyUserChanges(path));
}

// The folder of this process in the temporary folder `parent`, of a name nobody can foresee
// (mkdtemp, mode 0700): made once, and removed at the process's end when it is empty.
QString ProcessesOwnFolder(const QString& parent) {
  static QMutex guard;
  static QString madeIn;
  static QString made;
  // Kept apart from the strings, which are gone by the time the process's end removes it.
  static char* atExit = nullptr;
  // Qt names no temporary folder when TMPDIR names none that exists: nothing is made then.
  if (parent.isEmpty()) return {};
  const QMutexLocker locker(&guard);
  if (madeIn == parent && !FolderOnlyUserChanges(QFile::encodeName(made)).isEmpty()) return made;
  QByteArray name = QFile::encodeName(parent + QStringLiteral("/quillet-%1-XXXXXX").arg(::geteuid()));
  if (::mkdtemp(name.data()) == nullptr) return {};
  const QString folder = QFile::decodeName(FolderOnlyUserChanges(name));
  if (folder.isEmpty()) return {};
  madeIn = parent;
  made = folder;
  if (atExit == nullptr) std::atexit([] { ::rmdir(atExit); });
  std::free(atExit);
  atExit = ::strdup(QFile::encodeName(folder).constData());
  return folder;
}

}  // namespace

QString PrivateRuntimeFolder() {
  const QByteArray runtime = FolderOnlyUserChanges(qgetenv("XDG_RUNTIME_DIR"));
  if (!runtime.isEmpty()) return QFile::decodeName(runtime);
  // Without a cache folder (no XDG_CACHE_HOME, no usable HOME) the temporary folder's serves.
  const QString cacheFolder = UserCacheFolder();
  const QString cache = cacheFolder.isEmpty() ? QString() : MadePrivateFolder(cacheFolder, QStringLiteral("quillet"));
  if (!cache.isEmpty()) return cache;
  // The programs of the user share the folder of the user's own name in the temporary folder;
  // where another user made that name first, this process makes one of its own.
  const QString shared = MadePrivateFolder(TemporaryFolder(), QStringLiteral("quillet-%1").arg(::geteuid()));
  if (!shared.isEmpty()) return shared;
  return ProcessesOwnFolder(TemporaryFolder());
}

}  // namespace qlt
