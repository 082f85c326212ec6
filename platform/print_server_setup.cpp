#include "platform/print_server_setup.h"

#include <unistd.h>

#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace qlt {

namespace {

// The local socket the CUPS client asks when nothing names a server, as long as it is there (the
// client library's built-in default): a scheduler of the host handed to a container, for one.
constexpr char kClientsDefaultSocket[] = "/run/cups/cups.sock";

}  // namespace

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
  // Looked for as the client looks for it, so that both find the same server.
  return ::access(kClientsDefaultSocket, R_OK) == 0;
}

}  // namespace qlt
