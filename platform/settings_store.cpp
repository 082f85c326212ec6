#include "platform/settings_store.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace qlt {

namespace {
QString KeyOf(const QString& group, const QString& name) {
  return group.isEmpty() ? name : group + QLatin1Char('/') + name;
}
}  // namespace

QString SettingsStore::filePath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Quillet/Quillet.ini");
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
  QSettings settings(filePath(), QSettings::IniFormat);
  if (settings.status() != QSettings::NoError || !settings.isWritable()) {
    return false;
  }
  for (const auto& [name, value] : values) settings.setValue(KeyOf(group, name), value);
  settings.sync();
  return settings.status() == QSettings::NoError;
}

bool SettingsStore::remove(const QString& group) {
  const QString path = filePath();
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
