#include "platform/help_viewer.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "platform/resources.h"

namespace qlt {

bool CallHtmlHelp(const QString& path) {
  const QFileInfo file(path);
  if (!file.isFile()) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

QString HelpFilePath(int16_t langFlag) {
  return ResourcesFolder() + (langFlag == 0 ? QStringLiteral("/help/qltdoc.html") : QStringLiteral("/help/qltdoc_E.html"));
}

}  // namespace qlt
