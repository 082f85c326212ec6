// barMain as built from its layout: the bands and their tools in order, separators, hidden
// tools, one command per tool name, the captions and tooltips of every appearance in both
// languages, and the enabled state the Format menu and the pop-up share with other tools.

#include <QAction>
#include <QComboBox>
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
  EXPECT_EQ(captions, 68);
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

TEST_F(MainBarTest, TextsThatStayTheSameInEnglish) {
  SetBarLanguage(bar, 1);
  const struct {
    const char* band;
    const char* tool;
    const char16_t* caption;
  } fixed[] = {{"mnuFile", "miFileInfo", u"ファイルの情報"},
               {"mnuFile", "miFileLink", u"リンク"},
               {"mnuInsert", "miInsertEanAssist", u"DAV128Edozuv"},
               {"mnuFormat", "miFormatEanAssist", u"DAV128Edozuv"},
               {"mnuLink", "mnuLinkAccess", u"Microsoft Access"},
               {"mnuLink", "mnuLinkExcel", u"Microsoft Excel"}};
  for (const auto& f : fixed) {
    EXPECT_EQ(bar.tool(QLatin1String(f.band), QLatin1String(f.tool))->text(), QString::fromUtf16(f.caption)) << f.tool;
  }
  EXPECT_EQ(bar.tool(QStringLiteral("bndInsert"), QStringLiteral("miInsertEanAssist"))->toolTip(),
            QStringLiteral("Insert DAV128Edozuv"));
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
  zoom->lineEdit()->setModified(true);
  emit zoom->lineEdit()->editingFinished();
  emit zoom->lineEdit()->editingFinished();  // nothing typed since
  EXPECT_EQ(changes, (QStringList{QStringLiteral("miZoom=200%"), QStringLiteral("miZoom=150")}));
  bar.setComboText(QStringLiteral("miFont"), QStringLiteral("Arial"));
  EXPECT_EQ(bar.comboText(QStringLiteral("miFont")), QStringLiteral("Arial"));
}

}  // namespace
