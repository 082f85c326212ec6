// The main window with a document window on a real X server (Xvfb, started and stopped here),
// in Japanese and English, at 100 % and 150 %, at "100%" and "200%", and each of its menus. The
// screenshots stay in the build folder (tests/editor/screenshots). The test checks that the
// window and each menu fit the screen and speak one language, that the rulers, the
// print-direction arrow, the canvas and the status bar's panels side by side are shown, and that
// the canvas shows what the printer prints: each part's ink where the printed label has it,
// scaled from the printer's dots to the screen's pixels, within 2 pixels, and about as much of
// it (within 8 %), as the print preview is held to (at 100 %, where the screen's pixels are
// whole).

#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <algorithm>
#include <vector>
#include <gtest/gtest.h>

#include "tests/print/preview_window_fixture.h"
#include "tests/print/printed_preview_page.h"
#include "tests/support/dialog_shot_checks.h"
#include "tests/support/private_folders.h"
#include "tests/support/required_tools.h"
#include "tests/support/shot_program.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

constexpr double kTwipsPerDot = test::kPreviewTwipsPerDot;

// Black ink: the canvas's coloured frames and grey band are its own marks, not printed ones.
test::Ink BlackInk(const QImage& image, const QRect& area) {
  return test::InkIn(image, area, [](QRgb pixel) { return std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 128; });
}

void CheckShot(const QString& stem, const QImage& printed, int zoom) {
  SCOPED_TRACE(stem.toStdString());
  const test::DialogShot shot = test::ReadDialogShot(stem);
  ASSERT_FALSE(shot.image.isNull());
  for (const QString& name : {u"pctMemX"_s, u"pctMemY"_s, u"viewLayout"_s, u"piclayout"_s, u"picOrient(0)"_s}) {
    const test::ShotControl control = shot.controls.value(name);
    EXPECT_TRUE(control.visible) << name.toStdString();
    EXPECT_TRUE(test::HasInk(shot.image, control.rect & shot.image.rect())) << name.toStdString();
  }
  for (const QString& name : {u"picOrient(1)"_s, u"picOrient(2)"_s, u"picOrient(3)"_s}) {
    EXPECT_FALSE(shot.controls.value(name).visible) << name.toStdString();
  }
  // The rulers in teal.
  const QRect ruler = shot.controls.value(u"pctMemX"_s).rect;
  EXPECT_EQ(shot.image.pixel(ruler.left() + 1, ruler.top() + 1) & 0xFFFFFFu, 0x008080u);
  QFile file(stem + u"_view.json"_s);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QJsonObject view = QJsonDocument::fromJson(file.readAll()).object();
  EXPECT_EQ(view[u"zoom"_s].toInt(), zoom);

  // The label's corner is the canvas's; the canvas is not scrolled.
  const QPoint canvas = shot.controls.value(u"piclayout"_s).rect.topLeft();
  const QPoint shown = shot.controls.value(u"viewLayout"_s).rect.topLeft();
  EXPECT_EQ(canvas, shown);
  const double pixelsPerTwip = zoom / 100.0 / view[u"twipsPerPixelX"_s].toDouble();
  const double pixelsPerDot = kTwipsPerDot * pixelsPerTwip;
  const QPointF cell = test::PreviewCells().front();
  for (const test::PreviewArea& area : test::PreviewAreas()) {
    SCOPED_TRACE(area.name.toStdString());
    const test::Ink dots = BlackInk(printed, test::ScaledOut(area.twips.translated(cell), 1 / kTwipsPerDot));
    const test::Ink pixels = BlackInk(shot.image, test::ScaledOut(area.twips, pixelsPerTwip).translated(canvas));
    ASSERT_GT(dots.pixels, 0);
    ASSERT_GT(pixels.pixels, 0);
    const QRect seen = pixels.box.translated(-canvas);
    const QRect printedBox = dots.box.translated(-test::ScaledOut(QRectF(cell, QSizeF(0, 0)), 1 / kTwipsPerDot).topLeft());
    EXPECT_NEAR(seen.left(), printedBox.left() * pixelsPerDot, 2);
    EXPECT_NEAR(seen.top(), printedBox.top() * pixelsPerDot, 2);
    EXPECT_NEAR(seen.right() + 1, (printedBox.right() + 1) * pixelsPerDot, 2);
    EXPECT_NEAR(seen.bottom() + 1, (printedBox.bottom() + 1) * pixelsPerDot, 2);
    const double expected = dots.pixels * pixelsPerDot * pixelsPerDot;
    EXPECT_NEAR(pixels.pixels / expected, 1.0, 0.08) << pixels.pixels << " pixels for " << expected;
  }
}

// The status bar's eight panels, each shown inside the window and none over another.
void CheckStatusPanels(const test::DialogShot& shot) {
  std::vector<QRect> panels;
  for (int panel = 1; panel <= 8; ++panel) {
    const test::ShotControl control = shot.controls.value(u"stsMain(%1)"_s.arg(panel));
    EXPECT_TRUE(control.visible) << panel;
    EXPECT_TRUE(shot.image.rect().contains(control.rect)) << panel;
    for (const QRect& before : panels) EXPECT_FALSE(before.intersects(control.rect)) << panel;
    panels.push_back(control.rect);
  }
}

// The fonts of the machine in the font box.
const QSet<QString> kData = {u"miFont"_s};

TEST(DocumentWindowScreenshotTest, TheMainWindowAndItsMenusFitTheScreenInOneLanguageAndTheCanvasShowsWhatPrints) {
  QUILLET_REQUIRE_TOOL(test::MissingPrograms({u"Xvfb"_s}));
  const QString folder = QStringLiteral(DOCUMENT_WINDOW_SCREENSHOTS);
  ASSERT_TRUE(test::RunShotProgramAtEveryScale(QStringLiteral(DOCUMENT_WINDOW_SHOT), folder));

  test::PrivateFolders folders;
  test::FakePrintSystem printers;
  test::AddPreviewPrinter(printers);
  const QImage printed = test::PrintedPreviewPage();
  for (const test::ShotScale& scale : test::kShotScales) {
    for (const char* language : {"ja", "en"}) {
      for (const char* state : {"", "zoom200"}) {
        const QString stem = test::ShotFile(folder, u"frmMain"_s, language, scale.tag, QLatin1String(state));
        CheckStatusPanels(test::CheckShotWindow(stem, language, kData));
        if (scale.factor == 1) CheckShot(stem, printed, *state == 0 ? 100 : 200);
      }
      for (const char* menu : {"mnuFile", "mnuEdit", "mnuInsert", "mnuFormat", "mnuTools", "mnuWindow", "mnuHelp",
                               "mnuLink", "PopupRight"}) {
        const test::DialogShot shot =
            test::CheckShotWindow(test::ShotFile(folder, QLatin1String(menu), language, scale.tag), language);
        EXPECT_FALSE(shot.widgets.empty() || shot.widgets.front().texts.isEmpty()) << menu << ": no entries";
      }
    }
  }
}

}  // namespace
}  // namespace qlt
