/*
 * Finds the shipped resources folder, preferring an environment override, and points fontconfig at
 * the shipped font map there.
 */
#include "platform/resources.h"

#include <QFile>
#include <QFileInfo>

#include "platform/install_folders.h"

namespace qlt {

QString ResourcesFolder() {
  const QByteArray fromEnvironment = qgetenv("QUILLET_RESOURCES");
  // A variable that is set but empty falls back to the installed folder.
  if (!fromEnvironment.isEmpty()) {
    return QString::fromLocal8Bit(fromEnvironment);
  }
  return InstalledResourcesFolder();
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
