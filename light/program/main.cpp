// QuilletLight, the print-only edition: `QuilletLight [document]`.

#include <QApplication>
#include <QStringList>

#include "dialogs/control_code_dialog.h"
#include "dialogs/nested_dialogs.h"
#include "light/light_end.h"
#include "light/light_services.h"
#include "light/light_window.h"
#include "light/start_light_app.h"
#include "platform/instance_lock.h"
#include "platform/resources.h"
#include "services/program_end.h"

int main(int argc, char** argv) {
  qlt::UseShippedFontConfig();
  QApplication app(argc, argv);
  // The document is the whole rest of the command line, blanks and all.
  const QString commandLine = app.arguments().mid(1).join(QLatin1Char(' '));
  // When another instance holds the lock, acquired() is false and StartLightApp is told so.
  const qlt::InstanceLock instance(QStringLiteral("QuilletLight"));
  // Services are made before the window and so destroyed after it, staying installed for its whole
  // life.
  qlt::light::LightServices services;
  qlt::light::LightWindow window(services.documentDialogs(),
                                 {&qlt::CurrentControlCodePalette(), &qlt::CurrentMultiLineEditor(), nullptr});
  services.followWindow(&window);
  // The steps hold the window by reference; programEnd is declared later, so it is destroyed
  // first.
  qlt::ProgramEnd programEnd(app, qlt::light::LightEndSteps(window));
  // A failed start exits with 1 before the event loop runs.
  if (!qlt::light::StartLightApp(window, !instance.acquired(), commandLine)) return 1;
  return programEnd.exec();
}
