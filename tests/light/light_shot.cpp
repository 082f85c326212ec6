// Shows the print-only edition on the display it is given (an Xvfb server started by the
// screenshot test, at one scale), in Japanese and in English: its main window with the sample
// document and each of its menus opened, and its printer-model settings dialogs; writes for each
// a PNG and a JSON list of the controls and their texts (dialog_shot.h). The main window and its
// menus bear the state "light" in their names, apart from the editor's of the same names.
//
//   light_shot <output folder>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "render/document_file_host.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "light/device_dialog.h"
#include "light/document_dialog.h"
#include "light/light_hosts.h"
#include "light/light_window.h"
#include "light/q450_setting_dialog.h"
#include "platform/pdf_printer.h"
#include "tests/editor/editor_fixture.h"
#include "tests/editor/sample_paths.h"
#include "tests/support/dialog_shot.h"
#include "tests/support/fake_print_system.h"
#include "tests/support/scripted_file_dialogs.h"

namespace {

using namespace qlt;

// The edition's document host, installed for the life of the object.
class EditionHost {
 public:
  EditionHost() : previous_(SetDocumentFileHost(&host_)) {}
  ~EditionHost() { SetDocumentFileHost(previous_); }
  EditionHost(const EditionHost&) = delete;
  EditionHost& operator=(const EditionHost&) = delete;

 private:
  light::LightDocumentFileHost host_;
  DocumentFileHost* previous_;
};

// The main window with the sample and each of its menus, named with the state "light", then
// the two printer-model dialogs.
bool ShootMainWindow(const QString& folder, int16_t language) {
  const QString light = QStringLiteral("light");
  const EditionHost host;
  test::ScriptedFileDialogs scripted;
  const light::DocumentDialogs dialogs(scripted);
  light::LightWindow window(dialogs, PrintWindowSeams{});
  window.Load(test::SamplePath());
  window.move(16, 16);
  if (!test::ShowForShot(window) || !test::SaveDialogShot(window, test::ShotStem(folder, window.objectName(), language, light))) {
    return false;
  }
  auto* bar = window.findChild<QMenuBar*>(QStringLiteral("barPrint"));
  if (bar == nullptr) return false;
  for (QAction* title : bar->actions()) {
    QMenu* menu = title->menu();
    const QPoint below = bar->mapToGlobal(bar->actionGeometry(title).bottomLeft());
    if (menu != nullptr && !test::ShootMenu(*menu, below, folder, language, light)) return false;
  }
  // The printer-model dialogs on the window's document, every setting sent, so that the
  // settings dialog shows each of its rows.
  PageInfo page = window.document().pageInfo();
  page.bFunction = page.bLabelPitch = page.bPrintSpeed = page.bPrintDensity = page.bPeelPosi = 1;
  window.document().setPageInfo(page);
  light::DeviceDialog device(window.document());
  light::Q450SettingDialog settings(window.document());
  return test::ShootWindow(device, folder, language) && test::ShootWindow(settings, folder, language);
}

bool Shoot(const QString& folder, int16_t language) {
  test::StartShotState(language);
  return ShootMainWindow(folder, language);
}

}  // namespace

int main(int argc, char** argv) {
  return qlt::test::ShotProgramMain(argc, argv, [](const QString& folder) {
    qlt::test::FakePrintSystem printers;
    qlt::test::AddSamplePrinter(printers);
    printers.defaultName = qlt::PdfPrinter::name();
    for (const int16_t language : qlt::test::kShotLanguages) {
      if (!Shoot(folder, language)) return false;
    }
    qlt::ResetGlobals();
    return true;
  });
}
