// The document window on a real X server (Xvfb, started and stopped here) at "100%" and
// "200%". The screenshots stay in the build folder (tests/editor/screenshots). The test checks
// that the rulers, the print-direction arrow and the canvas are shown, and that the canvas
// shows what the printer prints: each part's ink where the printed label has it, scaled from
// the printer's dots to the screen's pixels, within 2 pixels, and about as much of it (within
// 8 %), as the print preview is held to.

#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <gtest/gtest.h>

#include "core/document_printer.h"
#include "core/globals.h"
#include "core/printer_query.h"
#include "core/temp_files.h"
#include "core/vb_number.h"
#include "platform/page_printer.h"
#include "render/label_page_renderer.h"
#include "render/label_snapshot.h"
#include "symbology/ctrl_code_table.h"
#include "tests/print/preview_window_fixture.h"
#include "tests/support/dialog_shot_checks.h"
#include "tests/support/private_folders.h"
#include "tests/support/required_tools.h"
#include "tests/support/shot_program.h"
#include "tests/support/xvfb_server.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

constexpr double kTwipsPerDot = 1440.0 / test::kPreviewPrinterDpi;

// Black ink: the canvas's coloured frames and grey band are its own marks, not printed ones.
bool Black(const QImage& image, int x, int y) {
  const QColor colour = image.pixelColor(x, y);
  return std::max({colour.red(), colour.green(), colour.blue()}) < 128;
}

struct Ink {
  QRect box;
  int pixels = 0;
};

Ink BlackInk(const QImage& image, const QRect& wanted) {
  const QRect area = wanted & image.rect();
  Ink ink;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (!Black(image, x, y)) continue;
      ink.box |= QRect(x, y, 1, 1);
      ++ink.pixels;
    }
  }
  return ink;
}

// The pixels that the rectangle, scaled, touches.
QRect Scaled(const QRectF& rect, double factor) {
  const auto down = [factor](double v) { return static_cast<int>(std::floor(v * factor)); };
  const auto up = [factor](double v) { return static_cast<int>(std::ceil(v * factor)); };
  return QRect(QPoint(down(rect.left()), down(rect.top())), QPoint(up(rect.right()), up(rect.bottom())));
}

// The fixture's page as the printer prints it, at the printer's resolution.
QImage PrintedPage() {
  ResetGlobals();
  InitCtrlCodeTable();
  test::PutPreviewDocument();
  EmptySlotFolder(0);
  ApplyDocumentPrinter(0);
  const QSizeF area = PrinterScaleSize();
  PagePrinter printer(QSize(ToInt32(area.width() / kTwipsPerDot), ToInt32(area.height() / kTwipsPerDot)),
                      test::kPreviewPrinterDpi, test::kPreviewPrinterDpi, [](const QImage&) {});
  EXPECT_EQ(Printout(printer, TakeLabelSnapshot(SnapshotUse::kPrint), 1, std::nullopt, u"0.0 mm", u"0.0 mm").error,
            std::nullopt);
  QImage page = printer.surface().image();
  ClearTmpFolder();
  ResetGlobals();
  return page;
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
    const Ink dots = BlackInk(printed, Scaled(area.twips.translated(cell), 1 / kTwipsPerDot));
    const Ink pixels = BlackInk(shot.image, Scaled(area.twips, pixelsPerTwip).translated(canvas));
    ASSERT_GT(dots.pixels, 0);
    ASSERT_GT(pixels.pixels, 0);
    const QRect seen = pixels.box.translated(-canvas);
    const QRect printedBox = dots.box.translated(-Scaled(QRectF(cell, QSizeF(0, 0)), 1 / kTwipsPerDot).topLeft());
    EXPECT_NEAR(seen.left(), printedBox.left() * pixelsPerDot, 2);
    EXPECT_NEAR(seen.top(), printedBox.top() * pixelsPerDot, 2);
    EXPECT_NEAR(seen.right() + 1, (printedBox.right() + 1) * pixelsPerDot, 2);
    EXPECT_NEAR(seen.bottom() + 1, (printedBox.bottom() + 1) * pixelsPerDot, 2);
    const double expected = dots.pixels * pixelsPerDot * pixelsPerDot;
    EXPECT_NEAR(pixels.pixels / expected, 1.0, 0.08) << pixels.pixels << " pixels for " << expected;
  }
}

TEST(DocumentWindowScreenshotTest, TheCanvasShowsWhatThePrinterPrintsAtEachZoom) {
  test::XvfbServer server;
  QUILLET_REQUIRE_TOOL(server.problem());

  const QString folder = QStringLiteral(DOCUMENT_WINDOW_SCREENSHOTS);
  ASSERT_TRUE(test::RunShotProgram(QStringLiteral(DOCUMENT_WINDOW_SHOT), server.display(), folder));

  test::PrivateFolders folders;
  test::FakePrintSystem printers;
  test::AddPreviewPrinter(printers);
  const QImage printed = PrintedPage();
  CheckShot(folder + u"/document_100"_s, printed, 100);
  CheckShot(folder + u"/document_200"_s, printed, 200);
}

}  // namespace
}  // namespace qlt
