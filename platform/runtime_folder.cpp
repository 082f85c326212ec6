#include "platform/runtime_folder.h"

#include <unistd.h>

#include <QDir>
#include <QFile>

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

}  // namespace

QString PrivateRuntimeFolder() {
  const QByteArray runtime = FolderOnlyUserChanges(qgetenv("XDG_RUNTIME_DIR"));
  if (!runtime.isEmpty()) return QFile::decodeName(runtime);
  // Without a cache folder (no XDG_CACHE_HOME, no usable HOME) the temporary folder's serves.
  const QString cacheFolder = UserCacheFolder();
  const QString cache = cacheFolder.isEmpty() ? QString() : MadePrivateFolder(cacheFolder, QStringLiteral("quillet"));
  if (!cache.isEmpty()) return cache;
  return MadePrivateFolder(QDir::tempPath(), QStringLiteral("quillet-%1").arg(::geteuid()));
}

}  // namespace qlt
