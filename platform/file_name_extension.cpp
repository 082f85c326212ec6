#include "platform/file_name_extension.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace qlt {

bool HasExtension(const QString& path, QStringView extension) {
  const qsizetype length = extension.size() + 1;
  return path.size() >= length && path.at(path.size() - length) == u'.' &&
         QStringView(path).right(extension.size()).compare(extension, Qt::CaseInsensitive) == 0;
}

QString CompletedFileName(const QString& path, QStringView extension) {
  if (HasExtension(path, extension)) return path;
  const QString lower = path + u'.' + extension.toString().toLower();
  if (QFileInfo::exists(lower)) return lower;
  const QFileInfo typed(path);
  const QString wanted = typed.fileName() + u'.' + extension.toString();
  // Only the extension's case may differ: the name itself is the user's, letter for letter.
  const QString stem = typed.fileName() + u'.';
  QDir folder = typed.dir();
  for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
    if (name.startsWith(stem) && name.compare(wanted, Qt::CaseInsensitive) == 0) {
      return path.left(path.size() - typed.fileName().size()) + name;
    }
  }
  return lower;
}

}  // namespace qlt
