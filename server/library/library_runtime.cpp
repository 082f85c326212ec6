// What the library sets up for itself before its first object: a Qt application object when
// the host has none, and the services of a program without windows, so that nothing it runs
// shows a message box.
//
// A host with an application object of its own that is no QGuiApplication (a daemon's
// QCoreApplication) has no font system, which drawing text needs, and a process has one
// application object. The library then gives Qt the font system of its off-screen platform,
// as a QGuiApplication would have made it, and draws off screen; the preview is refused as
// without a display. Where that platform cannot be loaded, no object is made and the error
// says that the library needs a QGuiApplication.
//
// The application shows windows on the host's display when one can be opened, and draws off
// screen otherwise: a display that is set but cannot be opened (a service started from an ssh
// session, a desktop's variables inherited) is the same as none, so that printing works and
// only the preview is refused. Qt's own messages (the display it could not open, a font it
// lacks) are the library's business, not the host's: they stay off the host's standard error.

#include <QApplication>
#include <QByteArray>
#include <QFont>
#include <QStringList>
// Qt's platform layer (the factory of a platform by name, the platform every font query goes to,
// the application's font), which Qt exports for its platform plugins; the headers come with its
// private development files and are tied to the Qt version the library is built with.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformintegrationfactory_p.h>

#include "platform/font_availability.h"
#include "platform/resources.h"
#include "platform/standard_descriptors.h"
#include "server/dispatch_object.h"
#include "server/host_signals.h"
#include "server/last_error.h"
#include "server/server_preview.h"
#include "server/server_start.h"
#include "services/program_services.h"

namespace qlt::server {

namespace {

// The library cannot draw under the host's application object (VB's "Can't create object").
constexpr int32_t kErrorNoFontSystem = 429;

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

// Under a host's QCoreApplication: the off-screen platform's font system for Qt's text. False
// when it cannot be had.
bool GiveHostApplicationFonts() {
  if (QGuiApplicationPrivate::platform_integration != nullptr) return true;
  UseShippedFontConfig();
  QPlatformIntegration* offscreen =
      QPlatformIntegrationFactory::create(QStringLiteral("offscreen"), {}, argumentCount, arguments, QString());
  if (offscreen == nullptr) return false;
  // It stays for the life of the process, as the host's application object does.
  QGuiApplicationPrivate::platform_integration = offscreen;
  // The font a painter starts with, which a QGuiApplication takes from its platform.
  if (QGuiApplicationPrivate::app_font == nullptr) QGuiApplicationPrivate::app_font = new QFont(QStringLiteral("sans-serif"));
  FontSystemWithoutGuiApplication = true;
  return true;
}

bool PrepareLibraryRuntime() {
  StartPrintServerLibraryKeepingSigpipe();
  if (QCoreApplication::instance() == nullptr) {
    MakeApplication();
  } else if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr && !GiveHostApplicationFonts()) {
    KeepLastError(kErrorNoFontSystem,
                  QStringLiteral("The host's Qt application object is a QCoreApplication and Qt's off-screen platform "
                                 "cannot be loaded: the library draws text and needs a QGuiApplication."));
    return false;
  }
  static WindowlessServices services;
  InstallServices(services.set());
  // Qt drawing off screen (no display could be opened, or the host chose it) shows windows nobody
  // sees.
  const auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
  const QString platform = QGuiApplication::platformName();
  PreviewHasScreen = application != nullptr && platform != u"offscreen" && platform != u"minimal";
  return true;
}

struct RuntimeHook {
  RuntimeHook() { PrepareServerRuntime = PrepareLibraryRuntime; }
} hook;

// Before any other constructor of the library and before it opens a file: a host started with
// its standard descriptors closed must not find our files on them.
__attribute__((constructor(101))) void TakeStandardDescriptorsAtLoad() { TakeClosedStandardDescriptors(); }

}  // namespace

}  // namespace qlt::server
