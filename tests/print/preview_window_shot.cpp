// Shows the preview window on the display it is given (an Xvfb server started by the
// screenshot test, at one scale) with the fixture document, at "100%" and at "200%" in each
// language, takes the window's pixels from the X server and writes for each a PNG, a JSON list
// of its controls and texts, and a JSON note of the zoom and the screenshot's twips per pixel.
//
//   preview_window_shot <output folder>

#include <QComboBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/document.h"
#include "core/globals.h"
#include "core/temp_files.h"
#include "platform/screen_metrics.h"
#include "print/widgets/preview_window.h"
#include "tests/print/preview_window_fixture.h"
#include "tests/support/dialog_shot.h"

namespace {

using namespace qlt;

bool Shoot(const QString& folder, int16_t language, int zoomEntry, const QString& state) {
  test::StartShotState(language);
  test::FakePrintSystem printers;
  test::AddPreviewPrinter(printers);
  Document doc;
  test::PutPreviewDocument(doc);

  PreviewWindow window(doc);
  if (!test::ShowForShot(window)) return false;
  window.findChild<QComboBox*>(QStringLiteral("cmbMag"))->setCurrentIndex(zoomEntry);
  test::WaitForExposure(window.windowHandle());

  const QString stem = test::ShotStem(folder, window.objectName(), language, state);
  if (!test::SaveDialogShot(window, stem)) return false;
  // What the pixels of the screenshot stand for.
  const double scale = window.devicePixelRatio();
  const QJsonObject view{{QStringLiteral("zoom"), window.zoom()},
                         {QStringLiteral("twipsPerPixelX"), TwipsPerPixelX() / scale},
                         {QStringLiteral("twipsPerPixelY"), TwipsPerPixelY() / scale}};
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
    for (const int16_t language : qlt::test::kShotLanguages) {
      if (!Shoot(folder, language, 11, QStringLiteral("zoom100")) || !Shoot(folder, language, 7, QStringLiteral("zoom200"))) {
        return false;
      }
    }
    return true;
  });
}
