#include "core/path_parts.h"

#include <QStandardPaths>

namespace qlt {

namespace {
bool IsFolderEnd(QChar c) { return c == u'\\' || c == u'/' || c == u':'; }
}  // namespace

QString StripBackslash(QStringView path) {
  if (!path.isEmpty() && (path.back() == u'\\' || path.back() == u'/')) {
    path.chop(1);
  }
  return path.toString();
}

int16_t SplitPath(QStringView path, QString& output, int16_t mode) {
  const qsizetype dot = path.lastIndexOf(u'.');
  const QStringView extension = dot < 0 ? QStringView() : path.mid(dot + 1);
  const QStringView rest = dot < 0 ? path : path.first(dot);
  qsizetype folderEnd = rest.size();
  while (folderEnd > 0 && !IsFolderEnd(rest[folderEnd - 1])) --folderEnd;
  const QStringView folder = rest.first(folderEnd);
  const QStringView name = rest.mid(folderEnd);

  switch (mode) {
    case 1: output = folder.toString(); return 0;
    case 2: output = name.toString(); return 0;
    case 3: output = rest.toString(); return 0;
    case 4: output = extension.toString(); return 0;
    case 6: output = extension.isEmpty() ? name.toString() : name.toString() + u'.' + extension.toString(); return 0;
    case 7: output = path.toString(); return 0;
    default: return -1;
  }
}

QString GetSpecialFolderPath(int csidl) {
  switch (csidl) {
    case kFolderDesktop: return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    case kFolderDocuments: return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    default: return {};
  }
}

QString GetSpecialFolderName(const QString& name) {
  if (name == QStringLiteral("ﾏｲ ﾄﾞｷｭﾒﾝﾄ") || name == QLatin1String("My Documents")) {
    return GetSpecialFolderPath(kFolderDocuments);
  }
  if (name == QStringLiteral("ﾃﾞｽｸﾄｯﾌﾟ") || name == QLatin1String("Desktop")) {
    return GetSpecialFolderPath(kFolderDesktop);
  }
  return name;
}

}  // namespace qlt
