// The barcode dialog lays itself out for each of its 27 types by the one layout table, the same
// way in both languages, and a new part opens with its defaults.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "dialogs/barcode_layout.h"
#include "dialogs/colour_label.h"
#include "dialogs/link_frame.h"
#include "dialogs/numbering_frame.h"
#include "dialogs/part_form.h"
#include "tests/dialogs/barcode_fixture.h"

namespace qlt::test {
namespace {

using BarcodeLayoutTest = BarcodeFixture;

TEST_F(BarcodeLayoutTest, EveryTypeFollowsTheLayoutTableInBothLanguages) {
  for (const int16_t lang : {int16_t{0}, int16_t{1}}) {
    UseLanguage(lang);
    BarcodePartDialog dialog;
    dialog.Load(-1);
    for (const int16_t type : OfferedBarTypes()) {
      SCOPED_TRACE(testing::Message() << "type " << type << " language " << lang);
      ChooseType(dialog, type);
      ASSERT_EQ(dialog.chosenBarType(), type);
      const BarTypeLayout& layout = LayoutOfBarType(type);
      const bool dataBar = layout.widths == BarWidthRows::kDataBar;
      EXPECT_EQ(IsShownFlag(dialog.frameBarWidth), !dataBar);
      EXPECT_EQ(IsShownFlag(dialog.frameBarWidth_RSS), dataBar);
      EXPECT_EQ(IsShownFlag(dialog.cmbRatio), layout.widths == BarWidthRows::kRatio ||
                                                  layout.widths == BarWidthRows::kRatioAndGap);
      EXPECT_EQ(IsShownFlag(dialog.txtGap), layout.widths == BarWidthRows::kRatioAndGap);
      EXPECT_EQ(IsShownFlag(dialog.framStart), layout.startStop != StartStopChars::kHidden);
      EXPECT_EQ(IsEnabledFlag(dialog.framStart), layout.startStop != StartStopChars::kHidden);
      EXPECT_EQ(IsEnabledFlag(dialog.txtStartCode), layout.startStop == StartStopChars::kCodabar);
      const bool checkChoice = layout.check == CheckChoice::kChoice || layout.check == CheckChoice::kUsedChoice;
      EXPECT_EQ(IsEnabledFlag(dialog.framChkDeji), checkChoice);
      if (layout.check == CheckChoice::kFixedUsed || layout.check == CheckChoice::kUsedChoice) {
        EXPECT_EQ(dialog.optChkDeji.chosen(), 1);
      }
      EXPECT_TRUE(dialog.framChkDeji->title().endsWith(
          lang == 0 ? QString::fromUtf8(layout.checkSuffixJa) : QString::fromUtf16(layout.checkSuffixEn)));
      EXPECT_EQ(IsShownFlag(dialog.cmbCode), layout.codeSets);
      EXPECT_EQ(IsShownFlag(dialog.cmbRSSCom), dataBar);
      EXPECT_EQ(IsShownFlag(dialog.cmbCompositeHelp), dataBar);
      EXPECT_EQ(IsShownFlag(dialog.framMessage), !dataBar);
      EXPECT_EQ(IsShownFlag(dialog.lblColor), !dataBar);
      EXPECT_EQ(IsShownFlag(dialog.framBear), layout.bearer);
      EXPECT_EQ(IsShownFlag(dialog.chkJanBarH), layout.janFamily);
      EXPECT_EQ(dialog.optMessage.chosen(), layout.janFamily ? 1 : 0);
      EXPECT_EQ(IsEnabledFlag(dialog.cmdBarFont), layout.janFamily);
      EXPECT_EQ(IsEnabledFlag(dialog.cmbCtrlIn), layout.controlCodes || layout.codeSets) << "AUTO takes control codes";
      EXPECT_EQ(dialog.link->optDelText.chosen(), layout.removesSeparators ? 1 : 0);
      EXPECT_EQ(IsShownFlag(dialog.txtRSS_Sep_H), layout.separatorRow);
      EXPECT_EQ(IsShownFlag(dialog.txtRSS_Seg), layout.segmentRow);
      EXPECT_EQ(IsEnabledFlag(dialog.numbering->optNumPtn[1]), !layout.digitsNumbering);
      EXPECT_EQ(dialog.txtData->text(), QString()) << "a new type starts without data";
    }
  }
}

TEST_F(BarcodeLayoutTest, NewPartDefaults) {
  for (const int16_t unit : {int16_t{0}, int16_t{1}}) {
    UnitFlag = unit;
    BarcodePartDialog dialog;
    dialog.Load(-1);
    EXPECT_EQ(dialog.tabParts->currentIndex(), 0);
    EXPECT_EQ(dialog.cmbBarType->currentIndex(), 9);
    EXPECT_EQ(dialog.chosenBarType(), 8) << "CODE-39";
    EXPECT_EQ(dialog.cmbCode->currentIndex(), 3);
    EXPECT_FALSE(IsShownFlag(dialog.cmbCode));
    EXPECT_EQ(dialog.optMessage.chosen(), 0);
    EXPECT_FALSE(IsEnabledFlag(dialog.cmdBarFont));
    EXPECT_EQ(dialog.optBearer.chosen(), 0);
    EXPECT_EQ(dialog.optChkDeji.chosen(), 0);
    EXPECT_EQ(dialog.framChkDeji->title(), QStringLiteral("チェックデジット(MOD43)"));
    EXPECT_EQ(dialog.txtStartCode->text(), QStringLiteral("*"));
    EXPECT_EQ(dialog.txtStopCode->text(), QStringLiteral("*"));
    EXPECT_EQ(dialog.txtNarrow->text(), QStringLiteral("5"));
    EXPECT_EQ(dialog.txtGap->text(), QStringLiteral("5"));
    EXPECT_EQ(dialog.cmbRatio->count(), 8);
    EXPECT_EQ(dialog.cmbRatio->currentText(), QStringLiteral("2.4"));
    EXPECT_EQ(dialog.txtBarHeight->text(), unit == 0 ? QStringLiteral("10") : QStringLiteral("1"));
    EXPECT_EQ(dialog.txtRSS_W->text(), QStringLiteral("5"));
    EXPECT_EQ(dialog.txtRSS_Sep_H->text(), QStringLiteral("5"));
    EXPECT_EQ(dialog.txtRSS_Com_H->text(), QStringLiteral("10"));
    EXPECT_EQ(dialog.txtRSS_Seg->text(), QStringLiteral("22"));
    EXPECT_EQ(dialog.cmbRSSCom->currentIndex(), 0);
    EXPECT_EQ(dialog.optDataInput.chosen(), 0);
  }
}

TEST_F(BarcodeLayoutTest, CodeSetsOfCode128) {
  BarcodePartDialog dialog;
  dialog.Load(-1);
  ChooseType(dialog, 9);
  struct Case {
    const char* name;
    int codeSet;
    bool controlCodes;
    bool checkList;
    bool lettersNumbering;
  };
  for (const Case& c : {Case{"Code A", 0, true, false, true}, Case{"Code B", 1, false, false, true},
                        Case{"Code C", 2, false, true, false}, Case{"AUTO", 3, true, false, true}}) {
    SCOPED_TRACE(c.name);
    dialog.cmbCode->setCurrentIndex(c.codeSet);
    EXPECT_EQ(IsEnabledFlag(dialog.cmbCtrlIn), c.controlCodes);
    EXPECT_EQ(IsShownFlag(dialog.cmbChkDejit), c.checkList);
    EXPECT_EQ(IsEnabledFlag(dialog.numbering->optNumPtn[2]), c.lettersNumbering);
    EXPECT_EQ(IsEnabledFlag(dialog.link->chkDelText[0]), c.codeSet != 3) << "AUTO keeps the brackets";
  }
  dialog.cmbCode->setCurrentIndex(2);
  dialog.numbering->optNumPtn.choose(2);
  dialog.tabParts->setCurrentIndex(1);
  EXPECT_EQ(dialog.numbering->optNumPtn.chosen(), 0) << "set C numbers in digits";

  ChooseType(dialog, 20);
  EXPECT_EQ(dialog.cmbCode->currentIndex(), 0) << "CODE-93 works in code set A";
  EXPECT_TRUE(IsEnabledFlag(dialog.cmbCtrlIn));
}

TEST_F(BarcodeLayoutTest, InputModes) {
  BarcodePartDialog dialog;
  dialog.Load(-1);
  dialog.txtData->setText(QStringLiteral("ABC"));
  dialog.optDataInput.choose(1);
  EXPECT_FALSE(IsEnabledFlag(dialog.txtData));
  EXPECT_TRUE(IsEnabledFlag(dialog.txtDataLen));
  EXPECT_TRUE(IsShownFlag(dialog.chkByte));
  dialog.optDataInput.choose(2);
  EXPECT_EQ(dialog.txtData->text(), QString());
  EXPECT_TRUE(IsShownFlag(dialog.link));
  EXPECT_FALSE(IsShownFlag(dialog.numbering));
  EXPECT_FALSE(IsEnabledFlag(dialog.txtComment));
  EXPECT_FALSE(IsEnabledFlag(dialog.chkLinkSrc));
}

}  // namespace
}  // namespace qlt::test
