#include "render/work_picture_paths.h"

#include "platform/work_folder.h"

namespace qlt {

namespace {

constexpr QChar kBackslash = u'\\';

}  // namespace

bool IsProgramFolderPath(QStringView path) {
  return path.size() >= 1 && path[0] == kBackslash && (path.size() == 1 || path[1] != kBackslash);
}

std::optional<QString> WorkPictureFile(QStringView path) {
  if (!IsProgramFolderPath(path)) return std::nullopt;
  for (const QStringView name : {kTwainTempPath, kImgTmpPath}) {
    if (path.compare(name, Qt::CaseInsensitive) == 0) {
      const QString folder = WorkFolder::path();
      if (folder.isEmpty()) return std::nullopt;
      return folder + u'/' + name.mid(1).toString();
    }
  }
  return WorkFolder::resolveStoredPath(path);
}

}  // namespace qlt
