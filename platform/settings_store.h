#pragma once
// The settings that outlive a run: one INI file per user ("Quillet/Quillet.ini" under the
// user's configuration folder, user_folders.h), shared by the three programs. Values are text. The file is read
// and written only while it is a regular file or there is none: anything else at its name (a
// FIFO, a folder, a device) reads as no settings and takes no writes.

#include <QString>
#include <QList>
#include <QStringList>
#include <optional>
#include <utility>

namespace qlt {

class SettingsStore {
 public:
  // Where the file is for the current environment (read anew each call, so tests can move it);
  // empty when the user has no folder for it.
  static QString filePath();

  // Whether something other than a regular file stands at filePath(): the programs then run on
  // their defaults.
  static bool fileRefused();

  // The stored text, or nothing when the file, the group or the value is missing or unreadable.
  // Reading never creates the file.
  static std::optional<QString> read(const QString& group, const QString& name);

  // Stores the text; false when the file cannot be written. A failed write keeps the old file.
  static bool write(const QString& group, const QString& name, const QString& value);
  // Stores several values of the group at once, in one write of the file.
  static bool write(const QString& group, const QList<std::pair<QString, QString>>& values);
  // Removes the group with every value and group inside it, and the value of the group's own
  // name; false when the file cannot be written.
  static bool remove(const QString& group);

  // The names of the values stored directly in the group; empty when there are none.
  static QStringList valueNames(const QString& group);
  // The values stored directly in the group with their names, read in one read of the file;
  // empty when there are none.
  static QList<std::pair<QString, QString>> values(const QString& group);
};

}  // namespace qlt
