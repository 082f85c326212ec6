#include "tests/support/private_sane.h"

#include <dlfcn.h>

#include <QFile>
#include <QTemporaryDir>

namespace qlt::test {

namespace {

// The folder of the whole test program; SANE_CONFIG_DIR names it before SANE first looks.
QTemporaryDir& ConfigFolder() {
  static QTemporaryDir folder;
  static const bool named = [] {
    // Without a trailing colon SANE reads this folder alone, never the machine's own.
    qputenv("SANE_CONFIG_DIR", folder.path().toLocal8Bit());
    return true;
  }();
  (void)named;
  return folder;
}

// The test backend as installed; empty when it is not.
QString TestBackend() {
  for (const char* folder : {"/usr/lib/x86_64-linux-gnu/sane", "/usr/lib/aarch64-linux-gnu/sane", "/usr/lib/sane"}) {
    const QString path = QString::fromLatin1(folder) + QStringLiteral("/libsane-test.so.1");
    if (QFile::exists(path)) return path;
  }
  return {};
}

// The test backend keeps strings of its own in its variables after sane_exit, which unloads it:
// the leak checker would take them for lost, and could not name the library they lie in. Kept
// loaded, the backend still holds them when the checker looks.
void KeepTestBackendLoaded() {
  static void* const backend = [] {
    const QString path = TestBackend();
    return path.isEmpty() ? nullptr : dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_NODELETE);
  }();
  (void)backend;
}

bool WriteLines(const QString& path, const QStringList& lines) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
  return file.write((lines.join(u'\n') + u'\n').toUtf8()) >= 0;
}

}  // namespace

PrivateSane::PrivateSane(const QStringList& settings) {
  KeepTestBackendLoaded();
  const QTemporaryDir& folder = ConfigFolder();
  WriteLines(folder.filePath(QStringLiteral("dll.conf")), {QStringLiteral("test")});
  // The backend stays loaded from one SANE session to the next and keeps a setting no later
  // configuration states again: the modes one test may turn on are turned off for the next.
  WriteLines(folder.filePath(QStringLiteral("test.conf")),
             QStringList{QStringLiteral("hand-scanner false"), QStringLiteral("three-pass false")} + settings);
}

PrivateSane::~PrivateSane() {
  // No device until the next object writes its settings.
  QFile::remove(ConfigFolder().filePath(QStringLiteral("dll.conf")));
}

QString PrivateSane::problem() const {
  if (!ConfigFolder().isValid()) return QStringLiteral("no temporary folder for the SANE configuration");
  if (!TestBackend().isEmpty()) return {};
  return QStringLiteral("the SANE test backend (libsane1) is not installed");
}

}  // namespace qlt::test
