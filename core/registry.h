#pragma once
// Settings that outlive a run, read and written one text value at a time. The two roots of the
// original registry both live in the user's settings file: the program's own values at its top
// level, the document association under "Classes".

#include <QString>

namespace qlt {

enum class RegRoot {
  LocalMachine,  // the program's settings ("Software\Quillet")
  ClassesRoot,   // the document association
};

// The key under which the program keeps its settings.
inline const QString kSettingsKey = QStringLiteral("Software\\Quillet");

// Reads the value into `value` (the empty text first, so a failure leaves it empty).
// 0 on success, -1 when the value, its key or the settings file is missing or unreadable.
// Reading never creates anything.
int16_t RegGetString(RegRoot root, const QString& keyPath, const QString& valueName, QString& value);

// Writes the value. 0 on success, -1 when it could not be stored.
int16_t RegSetString(RegRoot root, const QString& keyPath, const QString& valueName, const QString& value);

// Removes the key with its values and every key below it. 0 on success (also when it was not
// there), -1 when the settings could not be written.
int16_t RegDeleteKey(RegRoot root, const QString& keyPath);

}  // namespace qlt
