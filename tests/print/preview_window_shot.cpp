// Shows the preview window on the display it is given (an Xvfb server started by the
// screenshot test) with the fixture document, at "100%" in Japanese and at "200%" in English,
// takes the window's pixels from the X server and writes for each a PNG, a JSON list of its
// named controls, and a JSON note of the zoom and the screen's twips per pixel.
//
//   preview_window_shot <output folder>

#include <QComboBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/globals.h"
#include "core/messages.h"
#include "core/startup_defaults.h"
#include "core/temp_files.h"
#include "platform/screen_metrics.h"
#include "print/widgets/preview_window.h"
#include "symbology/ctrl_code_table.h"
#include "tests/print/preview_window_fixture.h"
#include "tests/support/dialog_shot.h"

namespace {

using namespace qlt;

bool Shoot(const QString& folder, int16_t language, int zoomEntry, const QString& name) {
  ResetGlobals();
  InitMessages();
  InitDefaults();
  InitScreenMetrics();
  InitCtrlCodeTable();
  LangFlag = language;
  test::FakePrintSystem printers;
  test::AddPreviewPrinter(printers);
  EmptySlotFolder(0);
  test::PutPreviewDocument();

  PreviewWindow window;
  if (!test::ShowForShot(window)) return false;
  window.findChild<QComboBox*>(QStringLiteral("cmbMag"))->setCurrentIndex(zoomEntry);
  test::WaitForExposure(window.windowHandle());

  const QString stem = folder + QStringLiteral("/") + name;
  if (!test::SaveDialogShot(window, stem)) return false;
  // What the pixels of the page stand for.
  const QJsonObject view{{QStringLiteral("zoom"), window.zoom()},
                         {QStringLiteral("twipsPerPixelX"), TwipsPerPixelX()},
                         {QStringLiteral("twipsPerPixelY"), TwipsPerPixelY()}};
  QFile json(stem + QStringLiteral("_view.json"));
  if (!json.open(QIODevice::WriteOnly) || json.write(QJsonDocument(view).toJson()) <= 0) return false;
  window.reject();
  ClearTmpFolder();
  ResetGlobals();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  return qlt::test::ShotProgramMain(argc, argv, [](const QString& folder) {
    return Shoot(folder, 0, 11, QStringLiteral("preview_ja_100")) && Shoot(folder, 1, 7, QStringLiteral("preview_en_200"));
  });
}
