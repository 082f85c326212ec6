// Shows the editor's main window on the display it is given (an Xvfb server started by the
// screenshot test, at one scale), in Japanese and in English, with the preview's fixture label
// open in a document window at "100%" and, chosen in the zoom box, at "200%", then each of its
// menus and its pop-up menu opened as a click opens them; takes the pixels from the X server and
// writes for each a PNG, a JSON list of the controls and their texts, and for the window a JSON
// note of the zoom and the screenshot's twips per pixel. The parts are left unnamed, so that the
// canvas shows only what prints (named parts get a frame of the canvas's own).
//
//   document_window_shot <output folder>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>

#include "core/document.h"
#include "core/globals.h"
#include "core/parts_list.h"
#include "core/temp_files.h"
#include "editor/document_form.h"
#include "editor/editor_services.h"
#include "editor/main_bar.h"
#include "editor/main_window.h"
#include "platform/screen_metrics.h"
#include "tests/print/preview_window_fixture.h"
#include "tests/support/dialog_shot.h"

namespace {

using namespace qlt;

bool WriteView(const QString& stem, const QWidget& window, int16_t zoom) {
  const double scale = window.devicePixelRatio();
  const QJsonObject view{{QStringLiteral("zoom"), zoom},
                         {QStringLiteral("twipsPerPixelX"), TwipsPerPixelX() / scale},
                         {QStringLiteral("twipsPerPixelY"), TwipsPerPixelY() / scale}};
  QFile json(stem + QStringLiteral("_view.json"));
  return json.open(QIODevice::WriteOnly) && json.write(QJsonDocument(view).toJson()) > 0;
}

// The window at the zoom picked from the zoom box's list, as the box takes a pick.
bool ShootAtZoom(MainWindow& main, const QString& folder, int16_t language, int16_t zoom, const QString& state) {
  QComboBox* box = main.bar().combo(QStringLiteral("miZoom"));
  const int picked = box->findText(QString::number(zoom) + u'%');
  box->setCurrentIndex(picked);
  emit box->activated(picked);
  test::WaitForExposure(main.windowHandle());
  const QString stem = test::ShotStem(folder, main.objectName(), language, state);
  const DocumentForm* shown = main.activeDocument();
  return shown != nullptr && shown->document().zoomRate() == zoom && test::SaveDialogShot(main, stem) &&
         WriteView(stem, main, zoom);
}

// Every drop-down of the menu bar below its title, the link menu beside the File menu, and the
// pop-up menu over the canvas.
bool ShootMenus(MainWindow& main, const QString& folder, int16_t language) {
  QMenuBar* bar = main.menuBar();
  for (QAction* title : bar->actions()) {
    QMenu* menu = title->menu();
    if (menu == nullptr) continue;
    const QPoint below = bar->mapToGlobal(bar->actionGeometry(title).bottomLeft());
    if (!test::ShootMenu(*menu, below, folder, language)) return false;
  }
  auto* link = qobject_cast<QMenu*>(main.bar().band(QStringLiteral("mnuLink")));
  const QPoint beside = bar->mapToGlobal(QPoint(bar->width() / 4, bar->height() * 4));
  if (link == nullptr || !test::ShootMenu(*link, beside, folder, language)) return false;
  const QPoint canvas = main.mapToGlobal(main.rect().center());
  return test::ShootMenu(*main.bar().popup(), canvas, folder, language);
}

bool Shoot(const QString& folder, int16_t language) {
  test::StartShotState(language);
  MainWindow main;
  EditorServices services(main);
  test::FakePrintSystem printers;
  test::AddPreviewPrinter(printers);
  main.Load(QString());
  if (!test::ShowForShot(main)) return false;

  DocumentForm* window = main.NewDocument(false);
  if (window == nullptr) return false;
  Document& doc = window->document();
  test::PutPreviewDocument(doc);
  doc.editParts(UndoChoice::kNoStep, [](PartsEditor& edit) {
    for (int16_t n = 0; n < edit.count(); ++n) edit.change(n).sPartsName.clear();
    edit.keepChangedMark();  // the caption shows a document as it was opened
  });
  window->SetPicSize(100);
  window->Cls();
  window->RedrawLayout();
  window->drawRulers();
  test::WaitForExposure(main.windowHandle());
  const QString first = test::ShotStem(folder, main.objectName(), language);
  if (!test::SaveDialogShot(main, first) || !WriteView(first, main, 100)) return false;
  if (!ShootMenus(main, folder, language)) return false;
  if (!ShootAtZoom(main, folder, language, 200, QStringLiteral("zoom200"))) return false;
  ClearTmpFolder();
  ResetGlobals();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  return qlt::test::ShotProgramMain(argc, argv, [](const QString& folder) {
    for (const int16_t language : qlt::test::kShotLanguages) {
      if (!Shoot(folder, language)) return false;
    }
    return true;
  });
}
