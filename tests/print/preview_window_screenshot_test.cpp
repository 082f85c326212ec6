// The preview window on a real X server (Xvfb, started and stopped here) at "100%" and "200%".
// The screenshots stay in the build folder (tests/print/screenshots). The test checks that the
// window shows its controls in place, the grey sheet and, on the printable area, what the
// printer prints: each part's ink where the printed page has it, scaled from the printer's
// dots to the screen's pixels, within 2 pixels, and about as much of it (within 8 %).

#include <QFile>
#include <cmath>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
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

test::Ink DarkInk(const QImage& image, const QRect& area) {
  return test::InkIn(image, area, [](QRgb pixel) { return qGray(pixel) < 128; });
}

void CheckShot(const QString& stem, const QImage& printed, int zoom, const QString& title) {
  SCOPED_TRACE(stem.toStdString());
  const test::DialogShot shot = test::ReadDialogShot(stem);
  ASSERT_FALSE(shot.image.isNull());
  EXPECT_EQ(shot.image.size(), shot.size);
  EXPECT_EQ(shot.title, title);
  // The controls shown and drawn, captions whole; of the arrows only the upward one (portrait,
  // not turned).
  for (const QString& name : {u"cmdCancel"_s, u"cmbMag"_s, u"cmdSave"_s, u"viewLayout"_s, u"PicPaper"_s,
                              u"piclayout"_s, u"picOrient(0)"_s}) {
    const test::ShotControl control = shot.controls.value(name);
    EXPECT_TRUE(control.visible) << name.toStdString();
    EXPECT_TRUE(control.fits) << name.toStdString();
    EXPECT_TRUE(test::HasInk(shot.image, control.rect)) << name.toStdString();
  }
  for (const QString& name : {u"picOrient(1)"_s, u"picOrient(2)"_s, u"picOrient(3)"_s}) {
    EXPECT_FALSE(shot.controls.value(name).visible) << name.toStdString();
  }
  QFile file(stem + u"_view.json"_s);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QJsonObject view = QJsonDocument::fromJson(file.readAll()).object();
  EXPECT_EQ(view[u"zoom"_s].toInt(), zoom);

  // The labels are laid out over the whole sheet, from its corner as printed, which lies whole in
  // view; the driver's margins (3 mm all round) show shaded.
  const QRect paper = shot.controls.value(u"PicPaper"_s).rect;
  const QRect layout = shot.controls.value(u"piclayout"_s).rect;
  ASSERT_TRUE(shot.image.rect().contains(layout));
  EXPECT_EQ(paper, layout);
  const double pixelsPerTwip = zoom / 100.0 / view[u"twipsPerPixelX"_s].toDouble();
  const int margin = static_cast<int>(std::floor(170 * pixelsPerTwip));  // 3 mm
  int shaded = 0;
  for (int x = layout.left(); x < layout.right(); ++x) {
    for (int y = layout.top(); y < layout.top() + margin; ++y) shaded += (shot.image.pixel(x, y) & 0xFFFFFFu) == 0x808080u;
  }
  EXPECT_GT(shaded, 0) << "the top margin is shaded";
  EXPECT_EQ(shot.image.pixel(layout.left() + margin + 2, layout.bottom() - margin - 2) & 0xFFFFFFu, 0xFFFFFFu);

  const double pixelsPerDot = kTwipsPerDot * pixelsPerTwip;
  for (const QPointF& cell : test::PreviewCells()) {
    for (const test::PreviewArea& area : test::PreviewAreas()) {
      SCOPED_TRACE(area.name.toStdString());
      const QRectF twips = area.twips.translated(cell);
      const test::Ink dots = DarkInk(printed, test::ScaledOut(twips, 1 / kTwipsPerDot));
      const test::Ink pixels = DarkInk(shot.image, test::ScaledOut(twips, pixelsPerTwip).translated(layout.topLeft()));
      ASSERT_GT(dots.pixels, 0);
      ASSERT_GT(pixels.pixels, 0);
      const QRect seen = pixels.box.translated(-layout.topLeft());
      EXPECT_NEAR(seen.left(), dots.box.left() * pixelsPerDot, 2);
      EXPECT_NEAR(seen.top(), dots.box.top() * pixelsPerDot, 2);
      EXPECT_NEAR(seen.right() + 1, (dots.box.right() + 1) * pixelsPerDot, 2);
      EXPECT_NEAR(seen.bottom() + 1, (dots.box.bottom() + 1) * pixelsPerDot, 2);
      const double expected = dots.pixels * pixelsPerDot * pixelsPerDot;
      EXPECT_NEAR(pixels.pixels / expected, 1.0, 0.08) << pixels.pixels << " pixels for " << expected;
    }
  }
}

TEST(PreviewWindowScreenshotTest, PreviewShowsWhatThePrinterPrintsInEachLanguageAndScale) {
  QUILLET_REQUIRE_TOOL(test::MissingPrograms({u"Xvfb"_s}));
  const QString folder = QStringLiteral(PREVIEW_WINDOW_SCREENSHOTS);
  ASSERT_TRUE(test::RunShotProgramAtEveryScale(QStringLiteral(PREVIEW_WINDOW_SHOT), folder));

  test::PrivateFolders folders;
  test::FakePrintSystem printers;
  test::AddPreviewPrinter(printers);
  const QImage printed = test::PrintedPreviewPage();
  for (const test::ShotScale& scale : test::kShotScales) {
    for (const char* language : {"ja", "en"}) {
      const QString title = QLatin1String(language) == u"ja" ? u"プレビュー"_s : u"Preview"_s;
      for (const int zoom : {100, 200}) {
        const QString stem = test::ShotFile(folder, u"frmPreview"_s, language, scale.tag, u"zoom%1"_s.arg(zoom));
        test::CheckShotWindow(stem, language);
        // The printer's dots against the screen's pixels: where the screen's pixels are whole.
        if (scale.factor == 1) CheckShot(stem, printed, zoom, title);
      }
    }
  }
}

}  // namespace
}  // namespace qlt
