#include "platform/settings_store.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <cerrno>

namespace qlt {

namespace {
QString KeyOf(const QString& group, const QString& name) {
  return group.isEmpty() ? name : group + QLatin1Char('/') + name;
}

// Whether the file at `path` may be read and written: a regular file (a link followed), or
// nothing yet. QSettings would wait on a FIFO for ever.
bool FileUsable(const QString& path) {
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0) return errno == ENOENT;
  return S_ISREG(status.st_mode);
}
}  // namespace

QString SettingsStore::filePath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Quillet/Quillet.ini");
}

bool SettingsStore::fileRefused() {
  struct stat status {};
  return ::stat(QFile::encodeName(filePath()).constData(), &status) == 0 && !S_ISREG(status.st_mode);
}

std::optional<QString> SettingsStore::read(const QString& group, const QString& name) {
  const QString path = filePath();
  if (!QFileInfo(path).isFile()) {
    return std::nullopt;
  }
  QSettings settings(path, QSettings::IniFormat);
  if (settings.status() != QSettings::NoError) {
    return std::nullopt;
  }
  const QVariant value = settings.value(KeyOf(group, name));
  if (!value.isValid()) {
    return std::nullopt;
  }
  return value.toString();
}

bool SettingsStore::write(const QString& group, const QString& name, const QString& value) {
  return write(group, {{name, value}});
}

bool SettingsStore::write(const QString& group, const QList<std::pair<QString, QString>>& values) {
  const QString path = filePath();
  if (!FileUsable(path)) {
    return false;
  }
  QSettings settings(path, QSettings::IniFormat);
  if (settings.status() != QSettings::NoError || !settings.isWritable()) {
    return false;
  }
  for (const auto& [name, value] : values) settings.setValue(KeyOf(group, name), value);
  settings.sync();
  return settings.status() == QSettings::NoError;
}

bool SettingsStore::remove(const QString& group) {
  const QString path = filePath();
  if (!FileUsable(path)) return false;
  if (!QFileInfo(path).isFile()) return true;
  QSettings settings(path, QSettings::IniFormat);
  if (settings.status() != QSettings::NoError || !settings.isWritable()) {
    return false;
  }
  settings.remove(group);
  settings.sync();
  return settings.status() == QSettings::NoError;
}

QStringList SettingsStore::valueNames(const QString& group) {
  const QString path = filePath();
  if (!QFileInfo(path).isFile()) {
    return {};
  }
  QSettings settings(path, QSettings::IniFormat);
  if (settings.status() != QSettings::NoError) {
    return {};
  }
  if (!group.isEmpty()) {
    settings.beginGroup(group);
  }
  return settings.childKeys();
}

}  // namespace qlt
