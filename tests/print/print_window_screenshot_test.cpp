// The print window on a real X server (Xvfb, started and stopped here), in Japanese and in
// English, at 100 % and 150 %, for a document whose variable parts fill the grid. The screenshots
// stay in the build folder (tests/print/screenshots); this test checks that the window fits its
// screen, speaks one language and was drawn with every control visible in place and its caption
// whole.

#include <QSet>
#include <gtest/gtest.h>

#include "tests/support/dialog_shot_checks.h"
#include "tests/support/required_tools.h"
#include "tests/support/shot_program.h"

namespace {

using namespace Qt::StringLiterals;

using qlt::test::DialogShot;

TEST(PrintWindowScreenshotTest, WindowFitsTheScreenWithEveryControlInPlaceInEachLanguageAndScale) {
  QUILLET_REQUIRE_TOOL(qlt::test::MissingPrograms({u"Xvfb"_s}));
  const QString folder = QStringLiteral(PRINT_WINDOW_SCREENSHOTS);
  ASSERT_TRUE(qlt::test::RunShotProgramAtEveryScale(QStringLiteral(PRINT_WINDOW_SHOT), folder));

  // Until a run: no progress, no stop button; the menu is not offered in the editor; the document
  // prints on its own paper, so no line names another.
  const QSet<QString> hidden{u"prgBar"_s,  u"cmdStop"_s,  u"barPrint"_s,    u"mnuFile"_s,
                             u"mnuTools"_s, u"mnuHelp"_s, u"lblPaperSwap"_s};
  // The printer and paper are the machine's (the grid's cells, the document's, are not read).
  const QSet<QString> data{u"lblPriName"_s, u"lblPaperName"_s};
  for (const qlt::test::ShotScale& scale : qlt::test::kShotScales) {
    for (const char* language : {"ja", "en"}) {
      const DialogShot window =
          qlt::test::CheckShotWindow(qlt::test::ShotFile(folder, u"frmPrint"_s, language, scale.tag), language, data);
      ASSERT_FALSE(window.image.isNull());
      EXPECT_EQ(window.title, QLatin1String(language) == u"ja" ? u"印刷"_s : u"Print"_s);
      EXPECT_EQ(window.controls.size(), 35);
      for (const char* name : {"vaSpread", "cmdUp", "cmdDown", "cmdDispChg", "cmdMulti", "cmbCtrlIn", "cmdUndo",
                               "cmdPage", "cmdJob", "framStart", "lblStartY", "cmbStartY", "lblStartX", "cmbStartX",
                               "framCount", "optPage(0)", "optPage(1)", "txtCount", "udCount", "cmdStart",
                               "cmdPreview", "cmdCancel", "lblPrint", "lblPriName", "lblPaper", "lblPaperName",
                               "lblSend", "lblSendCnt", "lblPaperSwap", "prgBar", "cmdStop"}) {
        EXPECT_TRUE(window.controls.contains(QString::fromLatin1(name))) << name;
      }
      qlt::test::CheckShotControls(window, hidden);
    }
  }
}

}  // namespace
