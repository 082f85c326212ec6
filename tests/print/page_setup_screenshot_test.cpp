// The page set-up dialog on a real X server (Xvfb, started and stopped here), in Japanese and
// in English, at 100 % on a 1366 x 768 screen and at 150 % on a 1600 x 1000 one, on a standard
// paper and on the user-defined paper with every printer-model item on. The screenshots stay in
// the build folder (tests/print/screenshots); this test checks that the window fits its screen,
// speaks one language and was drawn with every control visible in place and its caption whole.

#include <QSet>
#include <QString>
#include <gtest/gtest.h>

#include "tests/support/dialog_shot_checks.h"
#include "tests/support/required_tools.h"
#include "tests/support/shot_program.h"

namespace {

using namespace Qt::StringLiterals;

using qlt::test::DialogShot;

// The printer, its port and its papers are the machine's.
const QSet<QString> kData = {u"cmbPrinter"_s, u"lblStatus"_s, u"CoPaper"_s};

void CheckShot(const QString& stem, const char* language, const QSet<QString>& hiddenByDesign) {
  SCOPED_TRACE(stem.toStdString());
  const DialogShot shot = qlt::test::CheckShotWindow(stem, language, kData);
  ASSERT_FALSE(shot.image.isNull());
  // Every named control of the dialog is there.
  EXPECT_EQ(shot.controls.size(), 109);
  for (const char* name : {"cmbPrinter", "CoPaper", "piPreview", "sldDensity", "lblUnit(12)", "txtLPitch",
                           "OpOrientation(1)", "udPHeight", "cmdOK", "cmdCancel"}) {
    EXPECT_TRUE(shot.controls.contains(QString::fromLatin1(name))) << name;
  }
  qlt::test::CheckShotControls(shot, hiddenByDesign);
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
    }
  }
}

}  // namespace
