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

int16_t RegDeleteKey(RegRoot root, const QString& keyPath) {
  // The program's own key is the whole file: it is never removed at once.
  const QString group = GroupOf(root, keyPath);
  if (group.isEmpty()) return -1;
  return SettingsStore::remove(group) ? 0 : -1;
}

}  // namespace qlt
