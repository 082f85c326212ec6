// The commands of the file tools and of help, reached through the tools of the bar.

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/document.h"
#include "core/globals.h"
#include "core/parts_list.h"
#include "editor/document_form.h"
#include "editor/main_bar.h"
#include "editor/main_window.h"
#include "editor/start_app.h"
#include "tests/editor/editor_fixture.h"
#include "tests/editor/sample_paths.h"
#include "tests/support/file_bytes.h"
#include "tests/support/opened_addresses.h"
#include "tests/support/scripted_file_dialogs.h"

namespace {

using namespace qlt;

// Drives the main window's bar tools for opening, saving and help, and checks the document, window
// title, tool states and message log. Each test adds a sample printer and starts the app in the
// fixture's constructor. File dialogs take their answers from a script, and a dialog with no
// scripted answer counts as cancelled. Files are written under a temporary folder that
// QTemporaryDir removes when the fixture ends.
class BarCommandsTest : public test::EditorTest {
 protected:
  BarCommandsTest() {
    test::AddSamplePrinter(printers);
    // Every test below relies on this start succeeding.
    EXPECT_TRUE(StartApp(*main, false, QString()));
  }
  // Fires the tool's action through QAction::trigger, so the command runs as it would from the
  // bar.
  void click(const char* band, const char* tool) { main->bar().tool(QLatin1String(band), QLatin1String(tool))->trigger(); }
  bool enabled(const char* band, const char* tool) const {
    return main->bar().tool(QLatin1String(band), QLatin1String(tool))->isEnabled();
  }
  // currentDocument is dereferenced unchecked, so tests assert that a document is open before
  // calling this.
  Document& document() const { return main->currentDocument()->document(); }

  test::ScriptedFileDialogs dialogs;
  QTemporaryDir folder;
};

TEST_F(BarCommandsTest, OpenThroughTheDialogEnablesTheDocumentToolsWithAnEmptyHistory) {
  dialogs.scriptAnswer(test::SamplePath());
  // Undo is switched on by hand first, so the check below shows that opening turns it off and that
  // it was not simply off all along.
  main->bar().tool(QStringLiteral("mnuEdit"), QStringLiteral("miEditUndo"))->setEnabled(true);
  click("bndStandard", "miFileOpen");
  ASSERT_EQ(dialogs.asked.size(), 1u);
  // The open dialog must ask with the document filter, written as the display text and the pattern
  // joined by a bar.
  EXPECT_EQ(dialogs.asked[0].request.filter, QStringLiteral("Quillet File(*.qlt)|*.qlt"));
  ASSERT_NE(main->currentDocument(), nullptr);
  // The sample loads with seven parts at 100 % zoom. Undo is off because the history is empty, and
  // Print is on once a document is open.
  EXPECT_EQ(CountParts(document().partList()), 7);
  EXPECT_EQ(main->bar().comboText(QStringLiteral("miZoom")), QStringLiteral("100%"));
  EXPECT_FALSE(enabled("mnuEdit", "miEditUndo"));
  EXPECT_TRUE(enabled("mnuFile", "miFilePrint"));
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(BarCommandsTest, OpenCancelledOrFailedChangesNothingOrSaysWhy) {
  click("mnuFile", "miFileOpen");  // the dialog is cancelled
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(main->openDocuments().empty());
  // The file has the document extension but not a document's content. Opening it gives message 51,
  // unlike the plain text file in the next test, which gives 52.
  test::WriteBytes(folder.filePath(QStringLiteral("broken.qlt")), "not a label");
  dialogs.scriptAnswer(folder.filePath(QStringLiteral("broken.qlt")));
  click("mnuFile", "miFileOpen");
  EXPECT_EQ(messages.numbers(), std::vector<int>{51});
}

TEST_F(BarCommandsTest, SaveAsWritesTheDocumentUnderTheChosenName) {
  dialogs.scriptAnswer(test::SamplePath());
  click("mnuFile", "miFileOpen");
  // The chosen name has no extension: the save adds .qlt, and both the document's path and the
  // window title take the new name.
  dialogs.scriptAnswer(folder.filePath(QStringLiteral("copy")));
  click("mnuFile", "miFileSaveAs");
  ASSERT_NE(main->currentDocument(), nullptr);
  EXPECT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("copy.qlt"))));
  EXPECT_EQ(document().path(), folder.filePath(QStringLiteral("copy.qlt")));
  EXPECT_EQ(main->documentWindow(0)->windowTitle(), QStringLiteral("copy.qlt"));
  click("mnuFile", "miFileSaveAs");  // cancelled: nothing said
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(BarCommandsTest, OpenAndSaveFailuresGiveTheirMessages) {
  test::WriteBytes(folder.filePath(QStringLiteral("notes.txt")), "plain text");
  struct Case {
    const char* name;
    QString path;
    int message;
  } opens[] = {
      {"missing file", folder.filePath(QStringLiteral("missing.qlt")), 50},
      {"not a document of ours", folder.filePath(QStringLiteral("notes.txt")), 52},
  };
  // Each failed open must leave exactly one message, so the log is cleared after each case.
  for (const Case& c : opens) {
    dialogs.scriptAnswer(c.path);
    click("mnuFile", "miFileOpen");
    EXPECT_EQ(messages.numbers(), std::vector<int>{c.message}) << c.name;
    messages.shown.clear();
  }

  dialogs.scriptAnswer(test::SamplePath());
  click("mnuFile", "miFileOpen");
  // The folder in this path does not exist, so writing there cannot succeed.
  const QString nowhere = folder.filePath(QStringLiteral("no such folder/copy.qlt"));
  dialogs.scriptAnswer(nowhere);
  click("mnuFile", "miFileSaveAs");
  EXPECT_EQ(messages.numbers(), std::vector<int>{53}) << "save as";
  messages.shown.clear();
  ASSERT_NE(main->currentDocument(), nullptr);
  // Setting the path directly makes plain Save write to the same place. It must fail with the same
  // message as Save As and leave no file behind.
  document().setPath(nowhere);
  click("mnuFile", "miFileSave");
  EXPECT_EQ(messages.numbers(), std::vector<int>{53}) << "save";
  EXPECT_FALSE(QFileInfo::exists(nowhere));
}

TEST_F(BarCommandsTest, TopicsAndSearchOpenTheManualOfTheLanguageAndAMissingPageIsTold) {
  // Builds an index page and a search page for two languages under the temporary folder;
  // QUILLET_RESOURCES then points the help commands at this tree.
  for (const char* name : {"help/ja/index.html", "help/ja/search.html", "help/en/index.html", "help/en/search.html"}) {
    QDir(folder.path()).mkpath(QFileInfo(folder.filePath(QLatin1String(name))).path());
    test::WriteBytes(folder.filePath(QLatin1String(name)), "<html/>");
  }
  qputenv("QUILLET_RESOURCES", QFile::encodeName(folder.path()));
  test::OpenedAddresses opened;
  struct Case {
    int16_t language;
    const char* tool;
    const char* file;
  } cases[] = {{0, "miHTopics", "help/ja/index.html"},
               {0, "miHContents", "help/ja/search.html"},
               {1, "miHTopics", "help/en/index.html"},
               {5, "miHContents", "help/en/search.html"}};
  // LangFlag 0 picks the ja pages and 1 the en pages; 5 also gets the en pages.
  for (const Case& c : cases) {
    LangFlag = c.language;
    click("mnuHelp", c.tool);
    // Each click must open exactly one address; takeLast empties the list for the next case.
    ASSERT_EQ(opened.urls.size(), 1) << c.tool;
    EXPECT_EQ(opened.urls.takeLast().toLocalFile(), folder.filePath(QLatin1String(c.file))) << c.language;
  }
  EXPECT_TRUE(messages.shown.empty());

  // With the ja index removed, Topics opens nothing and shows message 59, whose text starts with a
  // fixed sentence and ends with the missing page's path.
  QFile::remove(folder.filePath(QStringLiteral("help/ja/index.html")));
  LangFlag = 0;
  click("mnuHelp", "miHTopics");
  EXPECT_TRUE(opened.urls.isEmpty());
  ASSERT_EQ(messages.numbers(), std::vector<int>{59}) << "a missing page is told";
  EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("ヘルプのページを開けません。")));
  EXPECT_TRUE(messages.shown[0].text.endsWith(folder.filePath(QStringLiteral("help/ja/index.html"))));
  // Removed so the setting does not reach later tests.
  qunsetenv("QUILLET_RESOURCES");
}

}  // namespace

