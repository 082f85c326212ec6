// Shows the editor's main window on the display it is given (an Xvfb server started by the
// screenshot test) with the preview's fixture label open in a document window, at "100%" and,
// chosen in the zoom box, at "200%"; takes the window's pixels from the X server and writes
// for each a PNG, a JSON list of its named controls, and a JSON note of the zoom and the
// screen's twips per pixel. The parts are left unnamed, so that the canvas shows only what
// prints (named parts get a frame of the canvas's own).
//
//   document_window_shot <output folder>

#include <QComboBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/document_slots.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/parts_list.h"
#include "core/startup_defaults.h"
#include "core/temp_files.h"
#include "editor/document_form.h"
#include "editor/editor_services.h"
#include "editor/main_bar.h"
#include "editor/main_window.h"
#include "platform/screen_metrics.h"
#include "symbology/ctrl_code_table.h"
#include "tests/print/preview_window_fixture.h"
#include "tests/support/dialog_shot.h"

namespace {

using namespace qlt;

bool WriteView(const QString& stem, int16_t zoom) {
  const QJsonObject view{{QStringLiteral("zoom"), zoom},
                         {QStringLiteral("twipsPerPixelX"), TwipsPerPixelX()},
                         {QStringLiteral("twipsPerPixelY"), TwipsPerPixelY()}};
  QFile json(stem + QStringLiteral("_view.json"));
  return json.open(QIODevice::WriteOnly) && json.write(QJsonDocument(view).toJson()) > 0;
}

bool Shoot(const QString& folder) {
  ResetGlobals();
  InitMessages();
  InitDefaults();
  InitScreenMetrics();
  InitCtrlCodeTable();
  MainWindow main;
  EditorServices services(main);
  test::FakePrintSystem printers;
  test::AddPreviewPrinter(printers);
  main.Load(QString());
  if (!test::ShowForShot(main)) return false;

  main.NewDocument(false);
  EmptySlotFolder(DocNo);
  test::PutPreviewDocument();
  for (int16_t n = 0; n < CountParts(DocNo); ++n) Parts(DocNo, n).sPartsName.clear();
  DocumentForm* window = main.activeDocument();
  if (window == nullptr) return false;
  window->SetPicSize(DocNo, 100);
  window->Cls();
  window->RedrawLayout();
  window->drawRulers();
  test::WaitForExposure(main.windowHandle());
  const QString first = folder + QStringLiteral("/document_100");
  if (!test::SaveDialogShot(main, first) || !WriteView(first, 100)) return false;

  // "200%" from the zoom box's list: the box takes it and says it was picked.
  QComboBox* zoom = main.bar().combo(QStringLiteral("miZoom"));
  const int picked = zoom->findText(QStringLiteral("200%"));
  zoom->setCurrentIndex(picked);
  emit zoom->activated(picked);
  test::WaitForExposure(main.windowHandle());
  const QString second = folder + QStringLiteral("/document_200");
  if (ZoomRate.at(0) != 200 || !test::SaveDialogShot(main, second) || !WriteView(second, 200)) return false;
  ClearTmpFolder();
  ResetGlobals();
  return true;
}

}  // namespace

int main(int argc, char** argv) { return qlt::test::ShotProgramMain(argc, argv, Shoot); }
