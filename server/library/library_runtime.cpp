// What the library sets up for itself before its first object: a Qt application object when
// the host has none, and the services of a program without windows, so that nothing it runs
// shows a message box.
//
// The application shows windows on the host's display when one can be opened, and draws off
// screen otherwise: a display that is set but cannot be opened (a service started from an ssh
// session, a desktop's variables inherited) is the same as none, so that printing works and
// only the preview is refused. Qt's own messages (the display it could not open, a font it
// lacks) are the library's business, not the host's: they stay off the host's standard error.

#include <QApplication>
#include <QByteArray>

#include "platform/resources.h"
#include "server/host_signals.h"
#include "server/server_preview.h"
#include "server/server_start.h"
#include "services/program_services.h"

namespace qlt::server {

namespace {

int argumentCount = 1;
char programName[] = "QltServer";
char* arguments[] = {programName, nullptr};

QtMessageHandler hostHandler = nullptr;

// Only a fatal message, which ends the process, is told: the host should know why it ended.
void KeepMessagesFromHost(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg && hostHandler != nullptr) hostHandler(type, context, message);
}

// The platforms to try, in order: the one the host asks for, else the desktop's display (Wayland,
// X), and drawing off screen when none of them opens.
QByteArray PlatformsToTry() {
  QByteArray platforms = qgetenv("QT_QPA_PLATFORM");
  if (platforms.isEmpty()) {
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) platforms += "wayland;";
    if (!qEnvironmentVariableIsEmpty("DISPLAY")) platforms += "xcb;";
  } else {
    platforms += ';';
  }
  return platforms + "offscreen";
}

void MakeApplication() {
  UseShippedFontConfig();
  const bool hostNamesPlatform = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
  const QByteArray hostPlatform = qgetenv("QT_QPA_PLATFORM");
  qputenv("QT_QPA_PLATFORM", PlatformsToTry());
  hostHandler = qInstallMessageHandler(KeepMessagesFromHost);
  // It stays for the life of the process: Qt is never torn down under a host that goes on.
  new QApplication(argumentCount, arguments);
  // The host's environment as it was, for the processes it starts.
  if (hostNamesPlatform) {
    qputenv("QT_QPA_PLATFORM", hostPlatform);
  } else {
    qunsetenv("QT_QPA_PLATFORM");
  }
}

void PrepareLibraryRuntime() {
  StartPrintServerLibraryKeepingSigpipe();
  if (QCoreApplication::instance() == nullptr) MakeApplication();
  static WindowlessServices services;
  InstallServices(services.set());
  // Qt drawing off screen (no display could be opened, or the host chose it) shows windows nobody
  // sees.
  const auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
  const QString platform = QGuiApplication::platformName();
  PreviewHasScreen = application != nullptr && platform != u"offscreen" && platform != u"minimal";
}

struct RuntimeHook {
  RuntimeHook() { PrepareServerRuntime = PrepareLibraryRuntime; }
} hook;

}  // namespace

}  // namespace qlt::server
