#include "tests/support/private_sane.h"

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

bool WriteLines(const QString& path, const QStringList& lines) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
  return file.write((lines.join(u'\n') + u'\n').toUtf8()) >= 0;
}

}  // namespace

PrivateSane::PrivateSane(const QStringList& settings) {
  const QTemporaryDir& folder = ConfigFolder();
  WriteLines(folder.filePath(QStringLiteral("dll.conf")), {QStringLiteral("test")});
  WriteLines(folder.filePath(QStringLiteral("test.conf")), settings);
}

PrivateSane::~PrivateSane() {
  // No device until the next object writes its settings.
  QFile::remove(ConfigFolder().filePath(QStringLiteral("dll.conf")));
}

QString PrivateSane::problem() const {
  if (!ConfigFolder().isValid()) return QStringLiteral("no temporary folder for the SANE configuration");
  for (const char* folder : {"/usr/lib/x86_64-linux-gnu/sane", "/usr/lib/aarch64-linux-gnu/sane", "/usr/lib/sane"}) {
    if (QFile::exists(QString::fromLatin1(folder) + QStringLiteral("/libsane-test.so.1"))) return {};
  }
  return QStringLiteral("the SANE test backend (libsane1) is not installed");
}

}  // namespace qlt::test
