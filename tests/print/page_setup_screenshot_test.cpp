// The page set-up dialog on a real X server (Xvfb, started and stopped here), in Japanese and
// in English, at 100 % on a 1366 x 768 screen and at 150 % on a 1600 x 1000 one, on a standard
// paper and on the user-defined paper with every printer-model item on, and on a printer whose
// resolution the printer it forwards to gave, after a click on "Set Print Range as Label Size".
// The screenshots stay in the build folder (tests/print/screenshots); this test checks that the
// window fits its screen, speaks one language and was drawn with every control visible in place
// and its caption whole, and that the resolution's frame names where it came from.

#include <QSet>
#include <QString>
#include <gtest/gtest.h>

#include "tests/support/dialog_shot_checks.h"
#include "tests/support/required_tools.h"
#include "tests/support/shot_program.h"

namespace {

using namespace Qt::StringLiterals;

using qlt::test::DialogShot;

// The printer, its port, its papers and its resolution's origin are the machine's.
const QSet<QString> kData = {u"cmbPrinter"_s, u"lblStatus"_s, u"CoPaper"_s, u"lblResolution"_s};

DialogShot CheckShot(const QString& stem, const char* language, const QSet<QString>& hiddenByDesign) {
  SCOPED_TRACE(stem.toStdString());
  const DialogShot shot = qlt::test::CheckShotWindow(stem, language, kData);
  EXPECT_FALSE(shot.image.isNull());
  if (shot.image.isNull()) return shot;
  // Every named control of the dialog is there.
  EXPECT_EQ(shot.controls.size(), 111);
  for (const char* name : {"cmbPrinter", "CoPaper", "piPreview", "sldDensity", "lblUnit(12)", "txtLPitch",
                           "OpOrientation(1)", "udPHeight", "lblResolution", "cmdOK", "cmdCancel"}) {
    EXPECT_TRUE(shot.controls.contains(QString::fromLatin1(name))) << name;
  }
  qlt::test::CheckShotControls(shot, hiddenByDesign);
  return shot;
}

// The texts the control shows in the shot.
QString ShownText(const DialogShot& shot, const QString& owner) {
  QStringList texts;
  for (const qlt::test::ShotWidget& widget : shot.widgets) {
    if (widget.owner == owner) texts << widget.texts;
  }
  return texts.join(u'\n');
}

TEST(PageSetupScreenshotTest, DialogFitsTheScreenWithEveryControlInPlaceInEachLanguageAndScale) {
  QUILLET_REQUIRE_TOOL(qlt::test::MissingPrograms({u"Xvfb"_s}));
  const QString folder = QStringLiteral(PAGE_SETUP_SCREENSHOTS);
  ASSERT_TRUE(qlt::test::RunShotProgramAtEveryScale(QStringLiteral(PAGE_SETUP_SHOT), folder));

  // On a standard paper the user size stays out of sight; on the user paper the button that
  // copies the printable area is hidden.
  const QSet<QString> standardPaper{u"chkPaperSize"_s, u"frPaper2"_s};
  const QSet<QString> userPaper{u"cmbLabel"_s};
  for (const qlt::test::ShotScale& scale : qlt::test::kShotScales) {
    for (const char* language : {"ja", "en"}) {
      CheckShot(qlt::test::ShotFile(folder, u"frmPage"_s, language, scale.tag, u"paper"_s), language, standardPaper);
      CheckShot(qlt::test::ShotFile(folder, u"frmPage"_s, language, scale.tag, u"user_paper"_s), language, userPaper);
      const DialogShot range = CheckShot(
          qlt::test::ShotFile(folder, u"frmPage"_s, language, scale.tag, u"print_range"_s), language, standardPaper);
      const QString resolution = ShownText(range, u"lblResolution"_s);
      EXPECT_TRUE(resolution.contains(u"203 dpi"_s) && resolution.contains(u"ipp://labels.example:631/printers/zpl"_s))
          << resolution.toStdString();
    }
  }
}

}  // namespace
