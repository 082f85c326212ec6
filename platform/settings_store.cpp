#include "platform/settings_store.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <cerrno>
#include <memory>

#include "platform/user_folders.h"

namespace qlt {

namespace {
QString KeyOf(const QString& group, const QString& name) {
  return group.isEmpty() ? name : group + QLatin1Char('/') + name;
}

// Whether the file at `path` may be read and written: a regular file (a link followed), or
// nothing yet. QSettings would wait on a FIFO for ever.
bool FileUsable(const QString& path) {
  if (path.isEmpty()) return false;
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0) return errno == ENOENT;
  return S_ISREG(status.st_mode);
}

// Whether the values of the settings can be read: a file this process could not write keeps
// its values (AccessError), a damaged one has none.
bool Readable(const QSettings& settings) { return settings.status() != QSettings::FormatError; }

// The values of the keys as the file holds them; an invalid value for a key it does not hold.
QList<std::pair<QString, QVariant>> ValuesOf(const QSettings& settings, const QStringList& keys) {
  QList<std::pair<QString, QVariant>> values;
  for (const QString& key : keys) values.append({key, settings.value(key)});
  return values;
}

// Writes the changes made to the settings; false when the file could not be written, and then
// the values kept are put back: Qt keeps the changes of a refused write for every later use of
// the file in this process, so that reads would see values never stored and the next write
// would store them.
bool Commit(QSettings& settings, const QList<std::pair<QString, QVariant>>& kept) {
  settings.sync();
  if (settings.status() == QSettings::NoError) return true;
  for (const auto& [key, value] : kept) {
    if (value.isValid()) {
      settings.setValue(key, value);
    } else {
      settings.remove(key);
    }
  }
  return false;
}
}  // namespace

QString SettingsStore::filePath() {
  const QString folder = UserConfigFolder();
  // Without a folder there is no file: the settings read as none and take no writes.
  return folder.isEmpty() ? QString() : folder + QStringLiteral("/Quillet/Quillet.ini");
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
  if (!Readable(settings)) {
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
  QStringList keys;
  for (const auto& [name, value] : values) keys.append(KeyOf(group, name));
  const QList<std::pair<QString, QVariant>> kept = ValuesOf(settings, keys);
  for (const auto& [name, value] : values) settings.setValue(KeyOf(group, name), value);
  return Commit(settings, kept);
}

bool SettingsStore::remove(const QString& group) {
  const QString path = filePath();
  if (!FileUsable(path)) return false;
  if (!QFileInfo(path).isFile()) return true;
  QSettings settings(path, QSettings::IniFormat);
  if (settings.status() != QSettings::NoError || !settings.isWritable()) {
    return false;
  }
  settings.beginGroup(group);
  QStringList keys;
  for (const QString& key : settings.allKeys()) keys.append(KeyOf(group, key));
  settings.endGroup();
  keys.append(group);
  const QList<std::pair<QString, QVariant>> kept = ValuesOf(settings, keys);
  settings.remove(group);
  return Commit(settings, kept);
}

namespace {

// The settings file opened for reading at `group`; nothing when there is no file or it cannot
// be read.
std::unique_ptr<QSettings> OpenGroup(const QString& group) {
  const QString path = SettingsStore::filePath();
  if (!QFileInfo(path).isFile()) return nullptr;
  auto settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
  if (!Readable(*settings)) return nullptr;
  if (!group.isEmpty()) settings->beginGroup(group);
  return settings;
}

}  // namespace

QStringList SettingsStore::valueNames(const QString& group) {
  const std::unique_ptr<QSettings> settings = OpenGroup(group);
  return settings ? settings->childKeys() : QStringList();
}

QList<std::pair<QString, QString>> SettingsStore::values(const QString& group) {
  QList<std::pair<QString, QString>> result;
  const std::unique_ptr<QSettings> settings = OpenGroup(group);
  if (!settings) return result;
  const QStringList names = settings->childKeys();
  result.reserve(names.size());
  for (const QString& name : names) result.append({name, settings->value(name).toString()});
  return result;
}

}  // namespace qlt
