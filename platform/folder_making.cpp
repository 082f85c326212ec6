#include "platform/folder_making.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace qlt {

int MakeFolder(const QString& folder) {
  const QByteArray name = QFile::encodeName(folder);
  struct stat info {};
  if (::stat(name.constData(), &info) == 0) return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
  if (errno != ENOENT) return errno;
  const QString parent = QFileInfo(folder).path();
  if (parent != folder) {
    if (const int failure = MakeFolder(parent); failure != 0) return failure;
  }
  if (::mkdir(name.constData(), 0777) == 0 || errno == EEXIST) return 0;
  return errno;
}

}  // namespace qlt
