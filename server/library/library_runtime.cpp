// What the library sets up for itself before its first object: a Qt application object when
// the host has none (without a display, one that draws off screen), and the services of a
// program without windows, so that nothing it runs shows a message box.

#include <QApplication>

#include "platform/resources.h"
#include "server/server_preview.h"
#include "server/server_start.h"
#include "services/program_services.h"

namespace qlt::server {

namespace {

int argumentCount = 1;
char programName[] = "QltServer";
char* arguments[] = {programName, nullptr};

bool HasDisplay() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void PrepareLibraryRuntime() {
  if (QCoreApplication::instance() == nullptr) {
    UseShippedFontConfig();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !HasDisplay()) qputenv("QT_QPA_PLATFORM", "offscreen");
    // It stays for the life of the process: Qt is never torn down under a host that goes on.
    new QApplication(argumentCount, arguments);
  }
  static WindowlessServices services;
  InstallServices(services.set());
  // Qt drawing off screen (set here without a display, or by the host) shows windows nobody sees.
  const auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
  const QString platform = QGuiApplication::platformName();
  PreviewHasScreen = application != nullptr && platform != u"offscreen" && platform != u"minimal";
}

struct RuntimeHook {
  RuntimeHook() { PrepareServerRuntime = PrepareLibraryRuntime; }
} hook;

}  // namespace

}  // namespace qlt::server
