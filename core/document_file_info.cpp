#include "core/document_file_info.h"

#include <QDateTime>
#include <QFileInfo>

namespace qlt {

DocFileInfoRec MakeDocFileInfo(const QString& versionText, const QString& path) {
  const QFileInfo info(path);
  DocFileInfoRec record;
  record.sVersion = versionText;
  record.fFileLength = static_cast<float>(info.size());
  record.sFileDateTime = info.lastModified().toString(QStringLiteral("yyyy/MM/dd H:mm:ss"));
  return record;
}

}  // namespace qlt
