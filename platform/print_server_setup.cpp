#include "platform/print_server_setup.h"

#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace qlt {

bool PrintServerSetUp() {
  if (!qEnvironmentVariableIsEmpty("CUPS_SERVER")) return true;
  const QString root = qEnvironmentVariableIsEmpty("CUPS_SERVERROOT") ? QStringLiteral("/etc/cups")
                                                                      : qEnvironmentVariable("CUPS_SERVERROOT");
  QStringList files{root + QStringLiteral("/client.conf"), root + QStringLiteral("/cupsd.conf")};
  // The CUPS client reads the user's settings from HOME, as it finds it.
  if (!qEnvironmentVariableIsEmpty("HOME")) files << qEnvironmentVariable("HOME") + QStringLiteral("/.cups/client.conf");
  for (const QString& file : files) {
    if (QFileInfo::exists(file)) return true;
  }
  return false;
}

}  // namespace qlt
