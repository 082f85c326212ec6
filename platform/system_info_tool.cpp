#include "platform/system_info_tool.h"

#include <QProcess>
#include <QStandardPaths>

namespace qlt {

namespace {

// Tools that show the machine's hardware and system, best first.
constexpr const char16_t* kKnownTools[] = {u"kinfocenter", u"hardinfo2", u"hardinfo", u"gnome-system-monitor"};

}  // namespace

QString FindSystemInfoTool() {
  for (const char16_t* name : kKnownTools) {
    const QString path = QStandardPaths::findExecutable(QString::fromUtf16(name));
    if (!path.isEmpty()) return path;
  }
  return {};
}

bool StartSystemInfoTool() {
  const QString tool = FindSystemInfoTool();
  return !tool.isEmpty() && QProcess::startDetached(tool, {});
}

}  // namespace qlt
