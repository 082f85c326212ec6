#include "platform/help_viewer.h"

#include <QFileInfo>
#include <QUrl>

#include "platform/desktop_opener.h"
#include "platform/resources.h"

namespace qlt {

namespace {

constexpr QStringView kContentsPage = u"index.html";

}  // namespace

QString HelpFolder(int16_t langFlag) {
  return ResourcesFolder() + (langFlag == 0 ? QStringLiteral("/help/ja") : QStringLiteral("/help/en"));
}

QString HelpFilePath(int16_t langFlag, QStringView page) {
  return HelpFolder(langFlag) + QLatin1Char('/') + (page.isEmpty() ? kContentsPage : page).toString();
}

bool CallHtmlHelp(const QString& path, const QString& anchor, std::function<void()> failedLater) {
  const QFileInfo file(path);
  if (!file.isFile()) return false;
  QUrl address = QUrl::fromLocalFile(file.absoluteFilePath());
  if (!anchor.isEmpty()) address.setFragment(anchor);
  return OpenOnDesktop(address, std::move(failedLater));
}

}  // namespace qlt
