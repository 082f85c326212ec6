// The page set-up dialog on a real X server (Xvfb, started and stopped here), in Japanese and
// in English, on a standard paper and on the user-defined paper with every printer-model item
// on. The screenshots stay in the build folder (tests/print/screenshots); this test checks
// that the window was drawn with every control visible in place and its caption whole.

#include <QSet>
#include <QString>
#include <gtest/gtest.h>

#include "tests/support/dialog_shot_checks.h"
#include "tests/support/required_tools.h"
#include "tests/support/shot_program.h"
#include "tests/support/xvfb_server.h"

namespace {

using qlt::test::DialogShot;
using qlt::test::XvfbServer;

void CheckShot(const QString& stem, const QSet<QString>& hiddenByDesign) {
  SCOPED_TRACE(stem.toStdString());
  const DialogShot shot = qlt::test::ReadDialogShot(stem);
  ASSERT_FALSE(shot.image.isNull());
  EXPECT_EQ(shot.image.size(), shot.size);
  EXPECT_EQ(shot.image.size(), QSize(743, 665));
  EXPECT_TRUE(qlt::test::HasInk(shot.image, shot.image.rect()));
  // Every named control of the dialog is there.
  EXPECT_EQ(shot.controls.size(), 109);
  for (const char* name : {"cmbPrinter", "CoPaper", "piPreview", "sldDensity", "lblUnit(12)", "txtLPitch",
                           "OpOrientation(1)", "udPHeight", "cmdOK", "cmdCancel"}) {
    EXPECT_TRUE(shot.controls.contains(QString::fromLatin1(name))) << name;
  }
  qlt::test::CheckShotControls(shot, hiddenByDesign);
}

TEST(PageSetupScreenshotTest, DialogDrawnWithEveryControlInPlaceInBothLanguages) {
  XvfbServer server;
  QUILLET_REQUIRE_TOOL(server.problem());

  const QString folder = QStringLiteral(PAGE_SETUP_SCREENSHOTS);
  ASSERT_TRUE(qlt::test::RunShotProgram(QStringLiteral(PAGE_SETUP_SHOT), server.display(), folder));

  // On a standard paper the user size stays out of sight; on the user paper the button that
  // copies the printable area is hidden.
  const QSet<QString> standardPaper{QStringLiteral("chkPaperSize"), QStringLiteral("frPaper2")};
  const QSet<QString> userPaper{QStringLiteral("cmbLabel")};
  for (const char* language : {"ja", "en"}) {
    const QString stem = folder + QStringLiteral("/page_setup_") + QString::fromLatin1(language);
    CheckShot(stem + QStringLiteral("_paper"), standardPaper);
    CheckShot(stem + QStringLiteral("_user_paper"), userPaper);
  }
}

}  // namespace
