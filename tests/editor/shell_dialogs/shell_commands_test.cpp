// The editor's tools that open its own dialogs: options, About, file information, and the
// custom open box that stands in for the standard one when the user chose it.

#include <QAction>
#include <QDialog>
#include <QWidget>
#include <gtest/gtest.h>

#include "core/document.h"
#include "core/globals.h"
#include "editor/main_bar.h"
#include "editor/main_window.h"
#include "editor/shell_dialogs/about_dialog.h"
#include "editor/shell_dialogs/document_file_dialog.h"
#include "editor/shell_dialogs/file_info_dialog.h"
#include "editor/shell_dialogs/option_dialog.h"
#include "editor/start_app.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/editor/editor_fixture.h"

namespace qlt::test {
namespace {

using namespace Qt::StringLiterals;

class ShellCommandsTest : public EditorTest {
 protected:
  ShellCommandsTest() { EXPECT_TRUE(StartApp(*main, false, QString())); }
  void click(const char* band, const char* tool) { main->bar().tool(QLatin1String(band), QLatin1String(tool))->trigger(); }
};

TEST_F(ShellCommandsTest, ToolsOpenTheirDialogs) {
  ASSERT_EQ(main->currentDocument(), nullptr);
  const ScriptedRunner<QDialog> runner([](QDialog& dialog) {
    if (auto* info = dynamic_cast<FileInfoDialog*>(&dialog)) {
      EXPECT_EQ(info->lblVersion->text(), u"1.02"_s);
      EXPECT_EQ(info->lblSize->text(), u"0.01KB"_s);
    }
    if (auto* options = dynamic_cast<OptionDialog*>(&dialog)) {
      options->optDlg[1]->click();
      options->cmdOK->click();
    }
  });
  click("mnuHelp", "miHAbout");
  // Without a window there is no document to tell of, even with the tool enabled.
  main->bar().tool(u"mnuFile"_s, u"miFileInfo"_s)->setEnabled(true);
  click("mnuFile", "miFileInfo");
  click("mnuTools", "miToolOption");
  EXPECT_EQ(runner.shown, (std::vector<QString>{u"frmAbout"_s, u"frmOption"_s}));
  EXPECT_EQ(CustomDlgFlag, 1);

  // The open tool now asks through the custom box; cancelling it opens nothing.
  click("bndStandard", "miFileOpen");
  EXPECT_EQ(runner.shown.back(), u"dlgRead"_s);
  EXPECT_TRUE(main->openDocuments().empty());
  EXPECT_EQ(main->currentDocument(), nullptr);
}

// A language chosen in the options reaches the bars' font and the font box's default, so that
// the menus look as a start in that language makes them.
TEST_F(ShellCommandsTest, TheOptionsLanguageReachesTheBarsFontAndTheFontBox) {
  for (const int language : {1, 0}) {
    SCOPED_TRACE(language);
    const ScriptedRunner<OptionDialog> runner([language](OptionDialog& options) {
      options.optLangage[language]->click();
      options.cmdOK->click();
    });
    click("mnuTools", "miToolOption");
    EXPECT_EQ(LangFlag, language);
    EXPECT_EQ(main->bar().band(u"mnuFile"_s)->font().family(), language == 0 ? u"ＭＳ ゴシック"_s : u"Arial"_s);
    EXPECT_EQ(main->bar().comboText(u"miFont"_s), language == 0 ? u"ＭＳ ゴシック"_s : u"Times New Roman"_s);
  }
}

}  // namespace
}  // namespace qlt::test
