// barMain as built from its layout: the bands and their tools in order, separators, hidden
// tools, one command per tool name, the captions and tooltips of every appearance in both
// languages, and the enabled state the Format menu and the pop-up share with other tools.

#include <QAction>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QToolBar>
#include <gtest/gtest.h>

#include "editor/bar_language.h"
#include "editor/bar_layout.h"
#include "editor/main_bar.h"

namespace {

using namespace qlt;

class MainBarTest : public testing::Test {
 protected:
  QMainWindow window;
  MainBar bar{&window};
};

// The text an appearance shows: the caption in a menu, the tooltip on a tool bar.
QString Shown(const BandLayout& band, const QAction* tool) {
  return band.kind == BandKind::kToolbar ? tool->toolTip() : tool->text();
}

TEST(BarLayoutTest, HoldsTheCaptionsAndTooltipsThatChangeWithTheLanguage) {
  int captions = 0;
  int tooltips = 0;
  for (const BandLayout& band : BarLayout()) {
    for (const ToolAppearance& tool : band.tools) {
      if (!tool.hasText() || tool.fixedText()) continue;
      (band.kind == BandKind::kToolbar ? tooltips : captions) += 1;
    }
  }
  // The file information, the link menu and the two EAN128 assist entries take a text in each
  // language besides the 68 captions that always did.
  EXPECT_EQ(captions, 72);
  EXPECT_EQ(tooltips, 39);
}

TEST(BarLayoutTest, EveryMenuAppearanceOfAToolHasTheSameCaption) {
  // One command per tool name carries one caption for all the menus it stands in.
  QHash<QString, QString> captions;
  for (const BandLayout& band : BarLayout()) {
    if (band.kind == BandKind::kToolbar) continue;
    for (const ToolAppearance& tool : band.tools) {
      const QString both = tool.text(0) + QLatin1Char('|') + tool.text(1);
      const QString name = QLatin1String(tool.name);
      EXPECT_EQ(captions.value(name, both), both) << tool.name;
      captions.insert(name, both);
    }
  }
}

TEST_F(MainBarTest, BandsHoldTheirToolsInOrderWithSeparatorsAndOneCommandPerName) {
  QHash<QString, QAction*> commands;
  for (const BandLayout& layout : BarLayout()) {
    SCOPED_TRACE(layout.name);
    QWidget* band = bar.band(QLatin1String(layout.name));
    ASSERT_NE(band, nullptr);
    const QList<QAction*> actions = band->actions();
    qsizetype at = 0;
    bool first = true;
    for (const ToolAppearance& tool : layout.tools) {
      if ((tool.flags & kToolSeparator) != 0 && !first) {
        ASSERT_LT(at, actions.size());
        EXPECT_TRUE(actions[at++]->isSeparator()) << "separator before " << tool.name;
      }
      first = false;
      ASSERT_LT(at, actions.size());
      QAction* action = actions[at++];
      EXPECT_EQ(action->objectName(), QLatin1String(tool.name));
      EXPECT_EQ(bar.tool(QLatin1String(layout.name), QLatin1String(tool.name)), action);
      EXPECT_EQ(action->isVisible(), (tool.flags & kToolHidden) == 0) << tool.name;
      EXPECT_EQ(action->isCheckable(), (tool.flags & kToolCheckable) != 0) << tool.name;
      EXPECT_EQ(commands.value(action->objectName(), action), action) << tool.name << " has two commands";
      commands.insert(action->objectName(), action);
      if (tool.opens != nullptr) {
        EXPECT_EQ(action->menu(), bar.band(QLatin1String(tool.opens))) << tool.name;
      }
    }
    EXPECT_EQ(at, actions.size());
  }
  EXPECT_EQ(bar.tool(QStringLiteral("mnuFile"), QStringLiteral("miEditCut")), nullptr);
  EXPECT_EQ(bar.popup(), bar.band(QStringLiteral("PopupRight")));
  EXPECT_EQ(window.menuBar(), bar.band(QStringLiteral("mnuMain")));
  for (const char* name : {"miZoom", "miFont", "miFontSize"}) {
    ASSERT_NE(bar.combo(QLatin1String(name)), nullptr) << name;
    EXPECT_TRUE(bar.combo(QLatin1String(name))->isEditable()) << name;
    EXPECT_EQ(bar.combo(QLatin1String(name))->completer(), nullptr) << name << ": what is typed is taken as typed";
  }
}

TEST_F(MainBarTest, EveryCaptionAndTooltipFollowsTheLanguage) {
  struct Case {
    const char* name;
    int16_t flag;
    int16_t column;  // 0 the Japanese texts, 1 the English ones
  } cases[] = {{"Japanese", 0, 0}, {"English", 1, 1}, {"any other flag is English", 7, 1}, {"back to Japanese", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetBarLanguage(bar, c.flag);
    SetBarLanguage(bar, c.flag);  // twice changes nothing
    for (const BandLayout& layout : BarLayout()) {
      for (const ToolAppearance& tool : layout.tools) {
        if (!tool.hasText()) continue;
        const QAction* action = bar.tool(QLatin1String(layout.name), QLatin1String(tool.name));
        EXPECT_EQ(Shown(layout, action), tool.text(c.column)) << layout.name << " " << tool.name;
      }
    }
  }
}

TEST_F(MainBarTest, EachLanguageNamesTheFileEntriesAndTheAssistToolInItsOwnWords) {
  const struct {
    const char* band;
    const char* tool;
    const char16_t* japanese;
    const char16_t* english;
  } texts[] = {{"mnuFile", "miFileInfo", u"ファイルの情報", u"File Information"},
               {"mnuFile", "miFileLink", u"リンク", u"Link"},
               {"mnuInsert", "miInsertEanAssist", u"EAN128アシスト...", u"EAN128 Assist..."},
               {"mnuFormat", "miFormatEanAssist", u"EAN128アシスト...", u"EAN128 Assist..."},
               {"bndInsert", "miInsertEanAssist", u"EAN128アシストを挿入", u"Insert EAN128 Assist"},
               // The names of the other programs are the same in both.
               {"mnuLink", "mnuLinkAccess", u"Microsoft Access", u"Microsoft Access"},
               {"mnuLink", "mnuLinkExcel", u"Microsoft Excel", u"Microsoft Excel"}};
  for (const int16_t flag : {int16_t{1}, int16_t{0}}) {
    SetBarLanguage(bar, flag);
    for (const auto& t : texts) {
      const QAction* tool = bar.tool(QLatin1String(t.band), QLatin1String(t.tool));
      const QString shown = QLatin1String(t.band).startsWith(u"bnd") ? tool->toolTip() : tool->text();
      EXPECT_EQ(shown, QString::fromUtf16(flag == 0 ? t.japanese : t.english)) << t.tool << " " << flag;
    }
  }
}

TEST_F(MainBarTest, CommandsWithAKeyShowItInTheirMenus) {
  const struct {
    const char* band;
    const char* tool;
    const char* key;
  } keys[] = {{"mnuFile", "miFileNew", "Ctrl+N"},      {"mnuFile", "miFileOpen", "Ctrl+O"},
              {"mnuEdit", "miEditUndo", "Ctrl+Z"},     {"mnuEdit", "miEditRedo", "F4"},
              {"mnuEdit", "miEditCut", "Ctrl+X"},      {"mnuEdit", "miEditCopy", "Ctrl+C"},
              {"mnuEdit", "miEditPaste", "Ctrl+V"},    {"mnuEdit", "miEditClear", "Del"},
              {"mnuEdit", "miSelectAll", "Ctrl+A"},    {"mnuInsert", "miInsertText", "Ctrl+T"},
              {"mnuInsert", "miInsertGaiji", "Ctrl+E"}, {"mnuInsert", "miInsertBarcode", "Ctrl+B"},
              {"mnuInsert", "miInsertPicture", "Ctrl+I"}, {"mnuInsert", "miInsertQRCode", "Ctrl+Q"},
              // The pop-up shows the keys of the commands it shares.
              {"PopupRight", "miEditCopy", "Ctrl+C"}};
  for (const auto& k : keys) {
    EXPECT_EQ(bar.tool(QLatin1String(k.band), QLatin1String(k.tool))->shortcut(), QKeySequence(QLatin1String(k.key)))
        << k.tool;
  }
  // Redo answers the desktop's redo keys too.
  QStringList redo;
  for (const QKeySequence& key : bar.tool(QStringLiteral("mnuEdit"), QStringLiteral("miEditRedo"))->shortcuts()) {
    redo << key.toString();
  }
  EXPECT_EQ(redo, (QStringList{QStringLiteral("F4"), QStringLiteral("Ctrl+Y"), QStringLiteral("Ctrl+Shift+Z")}));
  // No key for paste at the pointer, the new lines, boxes and circles.
  for (const char* tool : {"miEditPaste_R", "miInsertLine", "miInsertBox", "miInsertCircle", "miFormatText"}) {
    bool found = false;
    for (const BandLayout& layout : BarLayout()) {
      if (const QAction* action = bar.tool(QLatin1String(layout.name), QLatin1String(tool))) {
        found = true;
        EXPECT_TRUE(action->shortcut().isEmpty()) << tool;
      }
    }
    EXPECT_TRUE(found) << tool;
  }
}

// The desktop's standard keys reach the file commands to which no key was given; a key given to
// another command stays with it.
TEST_F(MainBarTest, TheFileCommandsTakeTheDesktopsStandardKeysThatAreFree) {
  const struct {
    const char* tool;
    QStringList keys;
  } commands[] = {
      {"miFileNew", {"Ctrl+N"}},  {"miFileOpen", {"Ctrl+O"}},           {"miFileSave", {"Ctrl+S"}},
      {"miFilePrint", {"Ctrl+P"}}, {"miFileClose", {"Ctrl+F4", "Ctrl+W"}}, {"miFileExit", {}},
      {"miInsertQRCode", {"Ctrl+Q"}},
  };
  for (const auto& command : commands) {
    QStringList keys;
    const QAction* action = bar.tool(QStringLiteral("mnuFile"), QLatin1String(command.tool));
    if (action == nullptr) action = bar.tool(QStringLiteral("mnuInsert"), QLatin1String(command.tool));
    ASSERT_NE(action, nullptr) << command.tool;
    for (const QKeySequence& key : action->shortcuts()) keys << key.toString();
    keys.sort();
    EXPECT_EQ(keys, command.keys) << command.tool;
  }
}

TEST_F(MainBarTest, AllAppearancesOfACommandShareItsStateAndCoupledToolsFollow) {
  QAction* cut = bar.tool(QStringLiteral("PopupRight"), QStringLiteral("miEditCut"));
  cut->setEnabled(false);
  for (const char* band : {"mnuEdit", "bndStandard", "PopupRight"}) {
    EXPECT_FALSE(bar.tool(QLatin1String(band), QStringLiteral("miEditCut"))->isEnabled()) << band;
  }
  for (const EnabledCoupling& coupling : EnabledCouplings()) {
    SCOPED_TRACE(coupling.follower);
    QAction* leader = nullptr;
    QAction* follower = nullptr;
    for (const BandLayout& layout : BarLayout()) {
      if (leader == nullptr) leader = bar.tool(QLatin1String(layout.name), QLatin1String(coupling.leader));
      if (follower == nullptr) follower = bar.tool(QLatin1String(layout.name), QLatin1String(coupling.follower));
    }
    ASSERT_NE(leader, nullptr);
    ASSERT_NE(follower, nullptr);
    leader->setEnabled(false);
    EXPECT_FALSE(follower->isEnabled());
    leader->setEnabled(true);
    EXPECT_TRUE(follower->isEnabled());
  }
  // The combo box follows its tool.
  bar.tool(QStringLiteral("bndStandard"), QStringLiteral("miZoom"))->setEnabled(false);
  EXPECT_FALSE(bar.combo(QStringLiteral("miZoom"))->isEnabled());
}

TEST_F(MainBarTest, AClickDeliversTheToolNameAndLeavesItsCheckedStateToTheCommand) {
  QStringList clicked;
  QObject::connect(&bar, &MainBar::toolClick, [&clicked](const QString& name) { clicked << name; });
  bar.tool(QStringLiteral("mnuEdit"), QStringLiteral("miEditCut"))->trigger();
  bar.tool(QStringLiteral("bndStandard"), QStringLiteral("miEditCut"))->trigger();
  QAction* bold = bar.tool(QStringLiteral("bndFormText"), QStringLiteral("miBold"));
  bold->trigger();
  EXPECT_FALSE(bold->isChecked());
  EXPECT_EQ(clicked, (QStringList{QStringLiteral("miEditCut"), QStringLiteral("miEditCut"), QStringLiteral("miBold")}));
}

TEST_F(MainBarTest, ComboBoxesReportPickedAndTypedValues) {
  QStringList changes;
  QObject::connect(&bar, &MainBar::comboChange,
                   [&changes](const QString& name, const QString& text) { changes << name + QLatin1Char('=') + text; });
  QComboBox* zoom = bar.combo(QStringLiteral("miZoom"));
  zoom->addItems({QStringLiteral("200%"), QStringLiteral("100%")});
  emit zoom->activated(0);
  zoom->lineEdit()->setText(QStringLiteral("150"));
  emit zoom->lineEdit()->textEdited(QStringLiteral("150"));
  emit zoom->lineEdit()->editingFinished();
  emit zoom->lineEdit()->editingFinished();  // nothing typed since
  bar.setComboText(QStringLiteral("miZoom"), QStringLiteral("300"));
  emit zoom->lineEdit()->editingFinished();  // what the program set is no news
  EXPECT_EQ(changes, (QStringList{QStringLiteral("miZoom=200%"), QStringLiteral("miZoom=150")}));
  bar.setComboText(QStringLiteral("miFont"), QStringLiteral("Arial"));
  EXPECT_EQ(bar.comboText(QStringLiteral("miFont")), QStringLiteral("Arial"));
}

}  // namespace
