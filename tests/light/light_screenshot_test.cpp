// The print-only edition on a real X server (Xvfb, started and stopped here), in Japanese and
// English, at 100 % and 150 %: its main window with the sample document, each of its menus and
// its printer-model settings dialogs. The screenshots stay in the build folder
// (tests/light/screenshots); this test checks that each window fits its screen, speaks one
// language and has its controls in place.

#include <QSet>
#include <gtest/gtest.h>

#include "tests/support/dialog_shot_checks.h"
#include "tests/support/required_tools.h"
#include "tests/support/shot_program.h"

namespace qlt::test {
namespace {

using namespace Qt::StringLiterals;

TEST(LightScreenshotTest, TheWindowItsMenusAndDialogsFitTheScreenInOneLanguageAtEachScale) {
  QUILLET_REQUIRE_TOOL(MissingPrograms({u"Xvfb"_s}));
  const QString folder = QStringLiteral(LIGHT_SCREENSHOTS);
  ASSERT_TRUE(RunShotProgramAtEveryScale(QStringLiteral(LIGHT_SHOT), folder));
  // The printer and paper of the machine.
  const QSet<QString> data{u"lblPriName"_s, u"lblPaperName"_s};
  // Until a run: no progress, no stop button; the sample holds one label a page, so the count is
  // of pages alone; the menus are closed; the sample prints on its own paper, so no line names
  // another.
  const QSet<QString> hidden{u"prgBar"_s,  u"cmdStop"_s,  u"optPage(0)"_s, u"optPage(1)"_s,
                             u"mnuFile"_s, u"mnuTools"_s, u"mnuHelp"_s,    u"lblPaperSwap"_s};
  for (const ShotScale& scale : kShotScales) {
    for (const char* language : {"ja", "en"}) {
      const DialogShot window = CheckShotWindow(ShotFile(folder, u"frmPrint"_s, language, scale.tag, u"light"_s), language, data);
      ASSERT_FALSE(window.image.isNull());
      EXPECT_TRUE(window.title.startsWith(u"ORVANE KASTEL  Quillet Light Version 1.289 -[sample.qlt]"_s)) << window.title.toStdString();
      CheckShotControls(window, hidden);
      for (const char* menu : {"mnuFile", "mnuTools", "mnuHelp"}) {
        CheckShotWindow(ShotFile(folder, QLatin1String(menu), language, scale.tag, u"light"_s), language);
      }
      // The settings dialog is captioned in English in both languages.
      const QSet<QString> sameInBoth{u"Q450 Setting"_s};
      for (const char* dialog : {"dlgDevice", "dlgQ450Setting"}) {
        const DialogShot shot =
            CheckShotWindow(ShotFile(folder, QLatin1String(dialog), language, scale.tag), language, {}, sameInBoth);
        SCOPED_TRACE(dialog);
        CheckShotControls(shot, {});
      }
    }
  }
}

}  // namespace
}  // namespace qlt::test
