// Quillet, the label editor: `Quillet [document]`.

#include <QApplication>
#include <QStringList>

#include "editor/desktop_documents.h"
#include "editor/editor_services.h"
#include "editor/main_window.h"
#include "editor/program_icon.h"
#include "editor/session_end.h"
#include "editor/start_app.h"
#include "platform/instance_lock.h"
#include "platform/resources.h"
#include "services/program_end.h"

int main(int argc, char** argv) {
  qlt::UseShippedFontConfig();
  QApplication app(argc, argv);
  app.setWindowIcon(qlt::ProgramIcon());
  // The document is the whole rest of the command line, blanks and all.
  const QString commandLine = app.arguments().mid(1).join(QLatin1Char(' '));
  const qlt::InstanceLock instance(QStringLiteral("Quillet"));
  // A document opened from the desktop while the editor runs opens in the running editor.
  if (!instance.acquired() && qlt::HandToRunningEditor(commandLine)) return 0;
  qlt::MainWindow main;
  const qlt::EditorServices services(main);
  qlt::ProgramEnd programEnd(app, qlt::EditorEndSteps(main));
  if (!qlt::StartApp(main, !instance.acquired(), commandLine)) return 1;
  const qlt::DesktopDocuments desktop(main);
  return programEnd.exec();
}
