#include "core/document_list.h"

#include <QDir>

#include "core/path_parts.h"

namespace qlt {

QStringList ListDocFiles(const QString& folder) {
  const QString path = StripBackslash(GetSpecialFolderName(folder));
  if (path.isEmpty()) return {};
  QDir dir(path);
  dir.setNameFilters({QStringLiteral("*.qlt")});
  return dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
}

}  // namespace qlt
