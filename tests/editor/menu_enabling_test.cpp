// The document tools as a block (SetMenuEnabled) and the bars hidden and shown together
// (SetBandsProperty).

#include <QAction>
#include <QMainWindow>
#include <gtest/gtest.h>

#include "core/document.h"
#include "core/globals.h"
#include "editor/bar_layout.h"
#include "editor/main_bar.h"
#include "editor/menu_enabling.h"

namespace {

using namespace qlt;

class MenuEnablingTest : public testing::Test {
 protected:
  // Globals are reset before and after each test, so one test's tool states cannot carry over into
  // the next.
  void SetUp() override { ResetGlobals(); }
  void TearDown() override { ResetGlobals(); }

  // The enabled tools of the menus and tool bars, by name.
  QSet<QString> enabledTools() const {
    QSet<QString> names;
    // Walks every tool of every band in BarLayout. The result is a set, so a name counts once if
    // it is enabled in any band, even when it is disabled in another.
    for (const BandLayout& band : BarLayout()) {
      for (const ToolAppearance& tool : band.tools) {
        if (bar.tool(QLatin1String(band.name), QLatin1String(tool.name))->isEnabled()) names << QLatin1String(tool.name);
      }
    }
    return names;
  }
  bool enabled(const char* band, const char* tool) const {
    return bar.tool(QLatin1String(band), QLatin1String(tool))->isEnabled();
  }

  // The window is declared before the bar, so it is built first and the bar is given its address.
  QMainWindow window;
  MainBar bar{&window};
};

// The tools the block never touches, and the pop-up tools that follow the selection alone.
const QSet<QString> kAlwaysEnabled = {
    QStringLiteral("miFileNew"),   QStringLiteral("miFileOpen"),    QStringLiteral("miFileExit"),
    QStringLiteral("miToolOption"), QStringLiteral("miHTopics"),    QStringLiteral("miHContents"),
    QStringLiteral("miHAbout"),    QStringLiteral("miHWeb"),        QStringLiteral("toolFile"),
    QStringLiteral("toolEdit"),
    QStringLiteral("toolInsert"),  QStringLiteral("toolFormat"),    QStringLiteral("toolTools"),
    QStringLiteral("toolWindow"),  QStringLiteral("toolHelp"),      QStringLiteral("mnuLinkAccess"),
    QStringLiteral("mnuLinkExcel"), QStringLiteral("miLock"),       QStringLiteral("miNoPrint"),
    QStringLiteral("miProperties"), QStringLiteral("miData")};

TEST_F(MenuEnablingTest, WithoutADocumentOnlyTheToolsThatNeedNoneAreUsable) {
  // A second argument of 0 disables the block, and nullptr means there is no current document.
  SetMenuEnabled(bar, 0, nullptr);
  EXPECT_EQ(enabledTools(), kAlwaysEnabled);
}

TEST_F(MenuEnablingTest, EnablingLeavesUndoAndRedoAndAskForAFileForTheFileInformation) {
  struct Case {
    const char* name;
    bool undoBefore;
    const char* fileDate;  // the current document's last-update text
    bool undoAfter;
    bool fileInfo;
  } cases[] = {
      {"a new document never saved", false, "", false, false},
      {"a document read from a file", false, "2024/05/01 10:00:00", false, true},
      {"undo steps still held", true, "", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case first disables the block, so all of them start from the same tool states.
    SetMenuEnabled(bar, 0, nullptr);
    // Undo is set by hand before enabling, to show that enabling with -1 keeps this state rather
    // than forcing it.
    bar.tool(QStringLiteral("mnuEdit"), QStringLiteral("miEditUndo"))->setEnabled(c.undoBefore);
    Document doc;
    DocFileInfoRec info;
    info.sFileDateTime = QLatin1String(c.fileDate);
    doc.setFileInfo(info);
    // A value of -1 enables the block for this document.
    SetMenuEnabled(bar, -1, &doc);
    EXPECT_EQ(enabled("mnuEdit", "miEditUndo"), c.undoAfter);
    EXPECT_FALSE(enabled("mnuEdit", "miEditRedo"));
    EXPECT_EQ(enabled("mnuFile", "miFileInfo"), c.fileInfo);
    for (const char* tool : {"miFileClose", "miFileSave", "miFileSaveAs", "miFileLink"}) {
      EXPECT_TRUE(enabled("mnuFile", tool)) << tool;
    }
    // Through the shared commands the other bands follow.
    EXPECT_TRUE(enabled("bndStandard", "miEditPaste"));
    EXPECT_TRUE(enabled("PopupRight", "miEditPaste_R"));
    EXPECT_TRUE(enabled("mnuFormat", "miFormatBarcode"));
    EXPECT_TRUE(enabled("bndStatus", "miStatAlignCenter"));
    EXPECT_TRUE(enabled("bndFormText", "miFont"));
  }
}

TEST_F(MenuEnablingTest, DisablingTheBlockAlsoDisablesUndoAndRedo) {
  SetMenuEnabled(bar, -1, nullptr);
  // Undo and redo are switched on in mnuEdit but checked below in bndStandard. This proves the
  // disabling reaches them through the shared commands.
  bar.tool(QStringLiteral("mnuEdit"), QStringLiteral("miEditUndo"))->setEnabled(true);
  bar.tool(QStringLiteral("mnuEdit"), QStringLiteral("miEditRedo"))->setEnabled(true);
  SetMenuEnabled(bar, 0, nullptr);
  EXPECT_FALSE(enabled("bndStandard", "miEditUndo"));
  EXPECT_FALSE(enabled("bndStandard", "miEditRedo"));
  EXPECT_FALSE(enabled("mnuFormat", "miFormatText"));
  EXPECT_FALSE(enabled("PopupRight", "miStatusFront"));
}

TEST_F(MenuEnablingTest, BandsAreHiddenAndShownTogetherWithTheirToolStates) {
  SetMenuEnabled(bar, 0, nullptr);
  // Takes a snapshot of the enabled tools after disabling, to compare once the bands are shown
  // again.
  const QSet<QString> before = enabledTools();
  const char* bands[] = {"mnuMain", "bndInsert", "bndStatus", "bndStandard", "bndFormText"};
  // A value of 0 hides all five bands, and -1 shows them again.
  SetBandsProperty(bar, 0);
  for (const char* band : bands) EXPECT_FALSE(bar.bandVisible(QLatin1String(band))) << band;
  SetBandsProperty(bar, -1);
  for (const char* band : bands) EXPECT_TRUE(bar.bandVisible(QLatin1String(band))) << band;
  // Showing the bands restores exactly the earlier enabled set, without enabling any tool that was
  // disabled.
  EXPECT_EQ(enabledTools(), before);
}

}  // namespace
