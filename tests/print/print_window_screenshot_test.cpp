// The print window on a real X server (Xvfb, started and stopped here), in Japanese and in
// English, for a document whose variable parts fill the grid. The screenshots stay in the
// build folder (tests/print/screenshots); this test checks that the window was drawn with
// every control visible in place and its caption whole.

#include <QSet>
#include <gtest/gtest.h>

#include "tests/support/dialog_shot_checks.h"
#include "tests/support/required_tools.h"
#include "tests/support/shot_program.h"
#include "tests/support/xvfb_server.h"

namespace {

using qlt::test::DialogShot;
using qlt::test::XvfbServer;

TEST(PrintWindowScreenshotTest, WindowDrawnWithEveryControlInPlaceInBothLanguages) {
  XvfbServer server;
  QUILLET_REQUIRE_TOOL(server.problem());

  const QString folder = QStringLiteral(PRINT_WINDOW_SCREENSHOTS);
  ASSERT_TRUE(qlt::test::RunShotProgram(QStringLiteral(PRINT_WINDOW_SHOT), server.display(), folder));

  // Until a run: no progress, no stop button; the menu is not offered in the editor.
  const QSet<QString> hidden{QStringLiteral("prgBar"), QStringLiteral("cmdStop"), QStringLiteral("barPrint"),
                             QStringLiteral("mnuFile"), QStringLiteral("mnuTools"), QStringLiteral("mnuHelp")};
  for (const char* language : {"ja", "en"}) {
    SCOPED_TRACE(language);
    const DialogShot window = qlt::test::ReadDialogShot(folder + QStringLiteral("/print_window_") + QString::fromLatin1(language));
    ASSERT_FALSE(window.image.isNull());
    EXPECT_EQ(window.image.size(), window.size);
    EXPECT_EQ(window.image.size(), QSize(606, 380));
    EXPECT_EQ(window.title, QStringLiteral("Print"));
    EXPECT_EQ(window.controls.size(), 34);
    for (const char* name : {"vaSpread", "cmdUp", "cmdDown", "cmdDispChg", "cmdMulti", "cmbCtrlIn", "cmdUndo",
                             "cmdPage", "cmdJob", "framStart", "lblStartY", "cmbStartY", "lblStartX", "cmbStartX",
                             "framCount", "optPage(0)", "optPage(1)", "txtCount", "udCount", "cmdStart",
                             "cmdPreview", "cmdCancel", "lblPrint", "lblPriName", "lblPaper", "lblPaperName",
                             "lblSend", "lblSendCnt", "prgBar", "cmdStop"}) {
      EXPECT_TRUE(window.controls.contains(QString::fromLatin1(name))) << name;
    }
    qlt::test::CheckShotControls(window, hidden);
  }
}

}  // namespace
