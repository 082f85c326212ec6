#include "core/document_folders.h"

#include <QDir>
#include <QStandardPaths>

#include "core/document.h"
#include "core/path_parts.h"
#include "core/settings_values.h"
#include "platform/reset_with_globals.h"

namespace qlt {

namespace {

QString& LastFolder() {
  static QString folder;
  return folder;
}

const ResetWithGlobals kResetLastFolder([] { LastFolder().clear(); });

QString FolderOf(const QString& path) {
  QString folder;
  SplitPath(path, folder, 1);
  return folder;
}

}  // namespace

QString DocumentSaveFolder(const Document& doc) {
  const QString& path = doc.path();
  if (!path.isEmpty()) return FolderOf(path);
  if (!LastFolder().isEmpty()) return LastFolder();
  const QString stored = ReadSettingText(kSettingPath);
  if (!stored.isEmpty() && QDir(stored).exists()) return FolderOf(stored);
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return documents.isEmpty() ? QString() : documents + QLatin1Char('/');
}


QString DocumentOpenFolder() {
  if (!LastFolder().isEmpty()) return LastFolder();
  return FolderOf(ReadSettingText(kSettingPath));
}

QString LastDocumentFolder() { return LastFolder(); }

void RememberDocumentFolder(const QString& path) { LastFolder() = FolderOf(path); }

}  // namespace qlt
