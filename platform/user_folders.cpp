#include "platform/user_folders.h"

#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>

#include "platform/runtime_folder.h"
#include "platform/standard_descriptors.h"

// Whether this process has told where its settings are kept. The automation library and the
// client helper that loads it each hold a copy of this code; both export this flag (their export
// maps name it, and the helper makes its names the process's as it loads), so that the process
// has one and says it once.
extern "C" {
__attribute__((visibility("default"))) std::atomic<bool> quillet_settings_folder_told{false};
}

namespace qlt {

namespace {

// A variable that names a folder: set and absolute (the XDG rules ignore a relative one).
QString AbsoluteVariable(const char* name) {
  const QString value = QFile::decodeName(qgetenv(name));
  return QDir::isAbsolutePath(value) ? QDir::cleanPath(value) : QString();
}

// HOME when the user can keep files in it: an absolute folder other than the root, that the
// user can write and enter.
QString UsableHome() {
  const QString home = AbsoluteVariable("HOME");
  if (home.isEmpty() || home == u"/") return {};
  const QByteArray path = QFile::encodeName(home);
  return QFileInfo(home).isDir() && ::access(path.constData(), W_OK | X_OK) == 0 ? home : QString();
}

// How HOME stands, for the messages.
QString HomeState() {
  const QString home = QFile::decodeName(qgetenv("HOME"));
  if (home.isEmpty()) return QStringLiteral("HOME is not set");
  return QStringLiteral("HOME (\"%1\") is not a folder this user can write").arg(home);
}

}  // namespace

QString TemporaryFolder() {
  const QString named = AbsoluteVariable("TMPDIR");
  return named.isEmpty() ? QStringLiteral("/tmp") : named;
}

QString UserConfigFolder() {
  if (const QString named = AbsoluteVariable("XDG_CONFIG_HOME"); !named.isEmpty()) return named;
  if (const QString home = UsableHome(); !home.isEmpty()) return home + QStringLiteral("/.config");
  const QString runtime = PrivateRuntimeFolder();
  if (runtime.isEmpty()) return {};
  const QString folder = runtime + QStringLiteral("/settings");
  if (!quillet_settings_folder_told.exchange(true)) {
    TellStandardError(QStringLiteral("Quillet: %1 and XDG_CONFIG_HOME is not set: the settings are kept in %2 "
                                     "(set XDG_CONFIG_HOME to keep them elsewhere).\n")
                          .arg(HomeState(), folder));
  }
  return folder;
}

QString UserCacheFolder() {
  if (const QString named = AbsoluteVariable("XDG_CACHE_HOME"); !named.isEmpty()) return named;
  if (const QString home = UsableHome(); !home.isEmpty()) return home + QStringLiteral("/.cache");
  return {};
}

QString UserConfigFolderNeeds() {
  const QString folder = UserConfigFolder();
  if (folder.isEmpty()) {
    return QStringLiteral("%1, and neither XDG_CONFIG_HOME nor XDG_RUNTIME_DIR names a folder this user can write, "
                          "nor can one be made in %2: set HOME or XDG_CONFIG_HOME to a folder this user can write.")
        .arg(HomeState(), TemporaryFolder());
  }
  return QStringLiteral("The settings folder %1 cannot be written: set XDG_CONFIG_HOME (or HOME) to a folder this "
                        "user can write.")
      .arg(folder);
}

}  // namespace qlt
