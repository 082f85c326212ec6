#include "core/registry.h"

#include "platform/settings_store.h"

namespace qlt {

namespace {
QString GroupOf(RegRoot root, const QString& keyPath) {
  QString group = keyPath;
  group.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (root == RegRoot::ClassesRoot) {
    return QStringLiteral("Classes/") + group;
  }
  // The program's own key is the top level of its settings file.
  return keyPath.compare(kSettingsKey, Qt::CaseInsensitive) == 0 ? QString() : group;
}
}  // namespace

int16_t RegGetString(RegRoot root, const QString& keyPath, const QString& valueName, QString& value) {
  value.clear();
  const std::optional<QString> stored = SettingsStore::read(GroupOf(root, keyPath), valueName);
  if (!stored) {
    return -1;
  }
  value = *stored;
  return 0;
}

int16_t RegSetString(RegRoot root, const QString& keyPath, const QString& valueName, const QString& value) {
  return SettingsStore::write(GroupOf(root, keyPath), valueName, value) ? 0 : -1;
}

}  // namespace qlt
