/*
 * Checks the printer model frame of the page setup dialog: how it shows a page record's speed,
 * density and peel values, which question it asks before an item or the function switch goes off,
 * what loading a record and reading a settings file ask, and which values OK stores for the next
 * new record. Each test fills the fixture's document record with InitPageInfo and EditPageInfo,
 * loads it into dialog_, works the controls through c(), and scripts the answers of messages_
 * before any click that asks.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>

#include "core/document.h"
#include "core/page_file.h"
#include "core/page_info.h"
#include "core/settings_values.h"
#include "tests/print/page_setup_fixture.h"
#include "core/page_edit.h"
#include "tests/support/scripted_file_dialogs.h"

namespace qlt {
namespace {

class PrinterModelDialogTest : public test::PageSetupFixture {
 protected:
  // A record with the functions on and every item sent.
  static void AllItemsOn(PageInfo& page) {
    page.bFunction = 1;
    page.bFunctionNo = 0;
    // Every item flag is set to 1, so Load ticks all four item boxes and shows their controls.
    page.bLabelPitch = page.bPrintSpeed = page.bPrintDensity = page.bPeelPosi = 1;
  }

  // Gives the ticks in a fixed order (label pitch, speed, density, peel position), which is the
  // order every expected vector below follows.
  std::vector<bool> itemsOn() const {
    return {c().chkLabelPitch->isChecked(), c().chkPrintSpeed->isChecked(), c().chkPrintDensity->isChecked(),
            c().chkPeelPosi->isChecked()};
  }
};

TEST_F(PrinterModelDialogTest, ValueBoxesShowTheRecordsPositions) {
  InitPageInfo(doc_, QStringLiteral("Alpha"), 9);
  EditPageInfo(doc_, AllItemsOn);
  struct Case {
    int16_t speed, density, peel;
    const char *speedText, *densityText, *peelText;
    bool red;
  };
  // Speed is shown times 25 (1 gives 25, 6 gives 150), peel position divided by 10 (-200 gives
  // -20, 5 gives 0.5), and density as stored; of these values only density 101 turns its label
  // red.
  for (const Case& k : {Case{1, 100, -200, "25", "100", "-20", false}, Case{6, 101, 5, "150", "101", "0.5", true},
                        Case{3, 10, 0, "75", "10", "0", false}}) {
    EditPageInfo(doc_, [&](PageInfo& page) {
      page.iPrintSpeed = k.speed;
      page.iPrintDensity = k.density;
      page.iPeelPosi = k.peel;
    });
    dialog_.Load(doc_);
    EXPECT_EQ(c().lblSpeed->text(), QString::fromLatin1(k.speedText));
    EXPECT_EQ(c().lblDensity->text(), QString::fromLatin1(k.densityText));
    EXPECT_EQ(c().lblPeelPosi->text(), QString::fromLatin1(k.peelText));
    EXPECT_EQ(c().lblDensity->palette().color(QPalette::WindowText), k.red ? QColor(255, 0, 0) : QColor(0, 0, 0));
  }
  EXPECT_FALSE(c().framQ450->isHidden());
  EXPECT_FALSE(c().sldSpeed->isHidden());
  EXPECT_FALSE(c().txtLPitch->isHidden());
  // Moving the density slider back to 100 turns the label black again, and nothing in this test
  // asks a question.
  c().sldDensity->setValue(100);
  EXPECT_EQ(c().lblDensity->palette().color(QPalette::WindowText), QColor(0, 0, 0));
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(PrinterModelDialogTest, UntickingAsksAndCancelKeepsItTicked) {
  InitPageInfo(doc_, QStringLiteral("Alpha"), 9);
  EditPageInfo(doc_, AllItemsOn);
  dialog_.Load(doc_);

  // Message 143 is the question asked before an item is unticked; Cancel leaves the box ticked and
  // its slider shown.
  messages_.scriptAnswers({kAnswerCancel});
  c().chkPrintSpeed->click();
  EXPECT_EQ(messages_.numbers(), std::vector<int>{143});
  EXPECT_TRUE(c().chkPrintSpeed->isChecked());
  EXPECT_FALSE(c().sldSpeed->isHidden());

  // OK unticks the box and hides its slider, value label and Label6; unticking label pitch
  // likewise hides its text field and lblkolon_L.
  messages_.scriptAnswers({kAnswerOk});
  c().chkPrintSpeed->click();
  EXPECT_FALSE(c().chkPrintSpeed->isChecked());
  EXPECT_TRUE(c().sldSpeed->isHidden());
  EXPECT_TRUE(c().lblSpeed->isHidden());
  EXPECT_TRUE(c().Label6->isHidden());
  // Unticking label pitch asks the third question counted below.
  c().chkLabelPitch->click();
  EXPECT_TRUE(c().txtLPitch->isHidden());
  EXPECT_TRUE(c().lblkolon_L->isHidden());

  // Ticking asks nothing.
  c().chkPrintSpeed->click();
  // The count is still three, so ticking the speed box again added no question.
  EXPECT_EQ(messages_.numbers(), (std::vector<int>{143, 143, 143}));
  EXPECT_FALSE(c().sldSpeed->isHidden());

  // The switch: Cancel keeps it on; OK hides the frame and keeps the items as they are. Being
  // turned on again by Cancel, it switches every item on as any turning on does.
  messages_.scriptAnswers({kAnswerCancel});
  c().chkFunction->click();
  EXPECT_TRUE(c().chkFunction->isChecked());
  EXPECT_FALSE(c().framQ450->isHidden());
  EXPECT_EQ(itemsOn(), (std::vector<bool>{true, true, true, true}));
  // Label pitch is turned off before the switch goes off, to show that the switch keeps that item
  // off rather than resetting the items.
  c().chkLabelPitch->click();
  c().chkFunction->click();
  EXPECT_TRUE(c().framQ450->isHidden());
  EXPECT_EQ(itemsOn(), (std::vector<bool>{false, true, true, true}));
  // On again: every item comes on.
  c().chkFunction->click();
  EXPECT_FALSE(c().framQ450->isHidden());
  EXPECT_EQ(itemsOn(), (std::vector<bool>{true, true, true, true}));
  // The label pitch field comes back with its item.
  EXPECT_FALSE(c().txtLPitch->isHidden());
}

TEST_F(PrinterModelDialogTest, LoadingAsksNothingButReadingSettingsDoes) {
  InitPageInfo(doc_, QStringLiteral("Alpha"), 9);
  EditPageInfo(doc_, AllItemsOn);
  // With density and peel off, loading shows them unticked with their sliders hidden and asks
  // nothing.
  EditPageInfo(doc_, [&](PageInfo& page) {
    page.bPrintDensity = 0;
    page.bPeelPosi = 0;
  });
  dialog_.Load(doc_);
  EXPECT_TRUE(messages_.shown.empty());
  EXPECT_EQ(itemsOn(), (std::vector<bool>{true, true, false, false}));
  EXPECT_TRUE(c().sldDensity->isHidden());
  EXPECT_FALSE(c().sldSpeed->isHidden());

  // A settings file with the switch and the speed off, read while they are on.
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("off.pgi"));
  Document off;
  off.setPageInfo(doc_.pageInfo());
  EditPageInfo(off, [&](PageInfo& page) {
    page.bFunction = 0;
    page.bPrintSpeed = 0;
  });
  ASSERT_EQ(WritePageFile(path, off), 0);
  test::ScriptedFileDialogs files;
  files.scriptAnswer(path);
  // Answers are used in order: the switch's question comes first and gets OK, the speed's comes
  // second and gets Cancel.
  messages_.scriptAnswers({kAnswerOk, kAnswerCancel});
  c().cmdRead->click();
  EXPECT_EQ(messages_.numbers(), (std::vector<int>{143, 143}));
  EXPECT_FALSE(c().chkFunction->isChecked());
  EXPECT_TRUE(c().chkPrintSpeed->isChecked());  // Cancel kept it
}

TEST_F(PrinterModelDialogTest, OkCarriesTheItemsThatAreOnToTheNextNewRecord) {
  InitPageInfo(doc_, QStringLiteral("Alpha"), 9);
  EditPageInfo(doc_, [&](PageInfo& page) {
    page.iPrintSpeed = 2;
    page.iPeelPosi = 7;
  });
  // A stored peel position that the OK below must leave as it is.
  WriteSettingText("Q450_PeelPosi", QStringLiteral("-30"));
  dialog_.Load(doc_);
  // The new record's switch is off, so the frame starts hidden; ticking the switch turns every
  // item on.
  EXPECT_TRUE(c().framQ450->isHidden());
  c().chkFunction->click();
  EXPECT_EQ(itemsOn(), (std::vector<bool>{true, true, true, true}));
  c().chkPeelPosi->click();  // answered OK: off
  c().sldSpeed->setValue(4);
  c().sldDensity->setValue(90);
  c().sldPeelPosi->setValue(50);
  c().txtLPitch->setText(QStringLiteral("55.0"));
  c().cmdOK->click();
  // Speed and density are stored as slider positions and the pitch as the typed text, while the
  // peel setting keeps -30.
  EXPECT_EQ(ReadSettingText("Q450_Speed"), QStringLiteral("4"));
  EXPECT_EQ(ReadSettingText("Q450_Density"), QStringLiteral("90"));
  EXPECT_EQ(ReadSettingText("Q450_PeelPosi"), QStringLiteral("-30"));  // its item was off
  EXPECT_EQ(ReadSettingText("Q450_Pitch"), QStringLiteral("55.0"));

  Document next;
  ClearPageInfo(next);
  // A fresh record takes its starting values from the settings OK wrote; 55 mm is 55 / 25.4 × 1440
  // ≈ 3118 twips.
  InitPageInfo(next, QStringLiteral("Alpha"), 9);
  EXPECT_EQ(next.pageInfo().iPrintSpeed, 4);
  EXPECT_EQ(next.pageInfo().iPrintDensity, 90);
  EXPECT_EQ(next.pageInfo().iPeelPosi, -30);
  EXPECT_EQ(next.pageInfo().iLabelPitch, 3118);  // 55 mm
}

}  // namespace
}  // namespace qlt
