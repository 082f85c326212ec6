#include "platform/resources.h"

#include <QDir>
#include <QFileInfo>

namespace qlt {

namespace {

// Where an installed program keeps them: share/quillet/resources beside its bin folder.
QString InstalledResources() {
  const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
  if (program.isEmpty()) return {};
  const QString folder = QFileInfo(program).absolutePath() + QStringLiteral("/../share/quillet/resources");
  return QFileInfo(folder).isDir() ? QDir::cleanPath(folder) : QString();
}

}  // namespace

QString ResourcesFolder() {
  const QByteArray fromEnvironment = qgetenv("QUILLET_RESOURCES");
  if (!fromEnvironment.isEmpty()) {
    return QString::fromLocal8Bit(fromEnvironment);
  }
  static const QString installed = InstalledResources();
  return installed.isEmpty() ? QStringLiteral(QUILLET_SOURCE_RESOURCES) : installed;
}

void UseShippedFontConfig() {
  if (qEnvironmentVariableIsSet("FONTCONFIG_FILE")) {
    return;
  }
  const QString file = ResourcesFolder() + QStringLiteral("/fonts/quillet-fonts.conf");
  if (QFileInfo(file).isFile()) {
    qputenv("FONTCONFIG_FILE", QFile::encodeName(file));
  }
}

}  // namespace qlt
