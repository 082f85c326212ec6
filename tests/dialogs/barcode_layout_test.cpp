// The barcode dialog lays itself out for each of its 27 types as the table of this test says,
// the same way in both languages, and a new part opens with its defaults.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <cstring>

#include "dialogs/colour_label.h"
#include "dialogs/link_frame.h"
#include "dialogs/numbering_frame.h"
#include "dialogs/part_form.h"
#include "tests/dialogs/barcode_fixture.h"

namespace qlt::test {
namespace {

using BarcodeLayoutTest = BarcodeFixture;

// The rows of the bar-width frame: the narrow bar only; with the ratio and the wide bar; with the
// character gap too; or the GS1 DataBar frame in its place.
enum class Widths { kNarrow, kRatio, kGap, kDataBar };
// The start and stop characters: hidden; Codabar's, typed; Code 39's, fixed.
enum class StartStop { kHidden, kCodabar, kCode39 };
// The check-digit frame: the user chooses; "used" and the frame disabled; "used" and the frame
// enabled; the frame disabled.
enum class Check { kChoice, kUsed, kUsedChoice, kNone };

// Each row describes one offered type. The test chooses row.type and compares the widgets against
// these fields, and the letters of also switch on the remaining checks.
struct Row {
  int16_t type;
  Widths widths;
  StartStop startStop;
  Check check;
  // An empty suffix checks nothing, since every title ends with the empty string. The Japanese
  // suffix is read as UTF-8 and the English one as UTF-16.
  const char* suffixJa;    // of the check frame's caption
  const char16_t* suffixEn;
  // C the code-set list, K control codes whatever the set, B bearer bars, J the JAN family's
  // fixed bar height and human-readable line, S brackets, hyphens and blanks removed from linked
  // data, P the DataBar separator row, E the DataBar segment row, D numbering in digits only.
  const char* also;
};

// There are 27 rows, types 0 to 27 without 10. One dialog walks them in this order, so each type
// is chosen while the previous row's type is still set.
const Row kRows[] = {
    {0, Widths::kNarrow, StartStop::kHidden, Check::kUsedChoice, "", u"", "J"},  // JAN-8
    {1, Widths::kNarrow, StartStop::kHidden, Check::kUsedChoice, "", u"", "J"},
    {2, Widths::kNarrow, StartStop::kHidden, Check::kUsedChoice, "", u"", "J"},
    {3, Widths::kNarrow, StartStop::kHidden, Check::kUsedChoice, "", u"", "J"},  // JAN-13
    {4, Widths::kNarrow, StartStop::kHidden, Check::kUsedChoice, "", u"", "J"},
    {5, Widths::kNarrow, StartStop::kHidden, Check::kUsedChoice, "", u"", "J"},
    {6, Widths::kRatio, StartStop::kCodabar, Check::kChoice, "(MOD16)", u"(MOD16)", ""},
    {7, Widths::kRatio, StartStop::kHidden, Check::kChoice, "(MOD10ウェイト3)", u"(MOD10 Weight3)", "B"},  // ITF
    {8, Widths::kGap, StartStop::kCode39, Check::kChoice, "(MOD43)", u"(MOD43)", ""},  // CODE-39
    {9, Widths::kNarrow, StartStop::kHidden, Check::kUsed, "", u"", "CS"},  // CODE-128
    {11, Widths::kNarrow, StartStop::kHidden, Check::kUsedChoice, "", u"", "J"},  // UPC-A
    {12, Widths::kNarrow, StartStop::kHidden, Check::kUsedChoice, "", u"", "J"},
    {13, Widths::kNarrow, StartStop::kHidden, Check::kUsedChoice, "", u"", "J"},
    {14, Widths::kNarrow, StartStop::kHidden, Check::kUsedChoice, "", u"", "J"},  // UPC-E
    {15, Widths::kNarrow, StartStop::kHidden, Check::kUsedChoice, "", u"", "J"},
    {16, Widths::kNarrow, StartStop::kHidden, Check::kUsedChoice, "", u"", "J"},
    {17, Widths::kNarrow, StartStop::kHidden, Check::kUsed, "", u"", "CS"},  // EAN128
    {18, Widths::kNarrow, StartStop::kHidden, Check::kUsed, "", u"", "SD"},  // SSCC-18
    {19, Widths::kRatio, StartStop::kHidden, Check::kNone, "", u"", ""},     // industrial 2 of 5
    {20, Widths::kNarrow, StartStop::kHidden, Check::kNone, "", u"", "K"},   // CODE-93
    {21, Widths::kGap, StartStop::kCode39, Check::kChoice, "(MOD43)", u"(MOD43)", "K"},  // CODE-39 FULL ASCII
    {22, Widths::kDataBar, StartStop::kHidden, Check::kUsed, "", u"", "S"},    // RSS-14
    {23, Widths::kDataBar, StartStop::kHidden, Check::kUsed, "", u"", "S"},    // truncated
    {24, Widths::kDataBar, StartStop::kHidden, Check::kUsed, "", u"", "SP"},   // stacked
    {25, Widths::kDataBar, StartStop::kHidden, Check::kUsed, "", u"", "SP"},   // stacked omnidirectional
    {26, Widths::kDataBar, StartStop::kHidden, Check::kUsed, "", u"", "S"},    // limited
    {27, Widths::kDataBar, StartStop::kHidden, Check::kUsed, "", u"", "SPE"},  // expanded
};

// A flag is set when its letter occurs anywhere in also; the order of the letters does not matter,
// and an empty string sets none.
bool Has(const Row& row, char flag) { return std::strchr(row.also, flag) != nullptr; }

// Japanese (0) and English (1) each get one dialog that walks every row. Each layout is therefore
// also checked after switching from the type of the row before.
TEST_F(BarcodeLayoutTest, EveryTypeIsLaidOutAsItsRowSaysInBothLanguages) {
  // Stops the test before the walk if the number of rows and the number of offered types differ.
  ASSERT_EQ(std::size(kRows), OfferedBarTypes().size());
  for (const int16_t lang : {int16_t{0}, int16_t{1}}) {
    UseLanguage(lang);
    BarcodePartDialog dialog;
    dialog.Load(doc, -1);
    for (const Row& row : kRows) {
      SCOPED_TRACE(testing::Message() << "type " << row.type << " language " << lang);
      ChooseType(dialog, row.type);
      // The type list is searched by display name, and its index is not the type: NewPartDefaults
      // finds type 8 at index 9. That is why the dialog's own reading of the type is compared.
      ASSERT_EQ(dialog.chosenBarType(), row.type);
      const bool dataBar = row.widths == Widths::kDataBar;
      // DataBar rows swap the whole bar-width frame for their own. Ratio rows show the ratio list,
      // and gap rows show the ratio list and the gap field as well.
      EXPECT_EQ(IsShownFlag(dialog.frameBarWidth), !dataBar);
      EXPECT_EQ(IsShownFlag(dialog.frameBarWidth_RSS), dataBar);
      EXPECT_EQ(IsShownFlag(dialog.cmbRatio), row.widths == Widths::kRatio || row.widths == Widths::kGap);
      EXPECT_EQ(IsShownFlag(dialog.txtGap), row.widths == Widths::kGap);
      // Codabar and Code 39 both show and enable the start and stop frame, but only Codabar leaves
      // the start field editable.
      EXPECT_EQ(IsShownFlag(dialog.framStart), row.startStop != StartStop::kHidden);
      EXPECT_EQ(IsEnabledFlag(dialog.framStart), row.startStop != StartStop::kHidden);
      EXPECT_EQ(IsEnabledFlag(dialog.txtStartCode), row.startStop == StartStop::kCodabar);
      // kChoice and kUsedChoice enable the check frame, and kUsed and kUsedChoice force option 1.
      // For the other two the option is not compared, since it carries over from the row before.
      const bool checkChoice = row.check == Check::kChoice || row.check == Check::kUsedChoice;
      EXPECT_EQ(IsEnabledFlag(dialog.framChkDeji), checkChoice);
      if (row.check == Check::kUsed || row.check == Check::kUsedChoice) {
        EXPECT_EQ(dialog.optChkDeji.chosen(), 1);
      }
      EXPECT_TRUE(dialog.framChkDeji->title().endsWith(lang == 0 ? QString::fromUtf8(row.suffixJa)
                                                                 : QString::fromUtf16(row.suffixEn)));
      EXPECT_EQ(IsShownFlag(dialog.cmbCode), Has(row, 'C'));
      EXPECT_EQ(IsShownFlag(dialog.cmbRSSCom), dataBar);
      EXPECT_EQ(IsShownFlag(dialog.cmbCompositeHelp), dataBar);
      EXPECT_EQ(IsShownFlag(dialog.framMessage), !dataBar);
      EXPECT_EQ(IsShownFlag(dialog.lblColor), !dataBar);
      EXPECT_EQ(IsShownFlag(dialog.framBear), Has(row, 'B'));
      EXPECT_EQ(IsShownFlag(dialog.chkJanBarH), Has(row, 'J'));
      // J types turn the human-readable line on (option 1) and enable the bar font button, and
      // every other type sets option 0.
      EXPECT_EQ(dialog.optMessage.chosen(), Has(row, 'J') ? 1 : 0);
      EXPECT_EQ(IsEnabledFlag(dialog.cmdBarFont), Has(row, 'J'));
      EXPECT_EQ(IsEnabledFlag(dialog.cmbCtrlIn), Has(row, 'K') || Has(row, 'C')) << "AUTO takes control codes";
      // S types preselect option 1 of the link frame's delete-text choice, and other types reset
      // it to 0.
      EXPECT_EQ(dialog.link->optDelText.chosen(), Has(row, 'S') ? 1 : 0);
      EXPECT_EQ(IsShownFlag(dialog.txtRSS_Sep_H), Has(row, 'P'));
      EXPECT_EQ(IsShownFlag(dialog.txtRSS_Seg), Has(row, 'E'));
      // Only SSCC-18 carries D, so it alone disables numbering pattern 1.
      EXPECT_EQ(IsEnabledFlag(dialog.numbering->optNumPtn[1]), !Has(row, 'D'));
      EXPECT_EQ(dialog.txtData->text(), QString()) << "a new type starts without data";
    }
  }
}

// Runs once per unit flag, set before the dialog is made. Of the fields checked, only the bar
// height differs: 10 against 1.
TEST_F(BarcodeLayoutTest, NewPartDefaults) {
  for (const int16_t unit : {int16_t{0}, int16_t{1}}) {
    UnitFlag = unit;
    BarcodePartDialog dialog;
    dialog.Load(doc, -1);
    EXPECT_EQ(dialog.tabParts->currentIndex(), 0);
    // Index 9 holds type 8, so the check caption ends in (MOD43) and both the start and stop
    // fields read *.
    EXPECT_EQ(dialog.cmbBarType->currentIndex(), 9);
    EXPECT_EQ(dialog.chosenBarType(), 8) << "CODE-39";
    // The code-set list sits at index 3, AUTO, even while hidden.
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
    // A narrow bar of 5 gives the 8 ratios from 2 to 3.4, with 2.4 chosen, as the fields test
    // expects for 5.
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

// Code set C alone shows the check list and disables lettered numbering, while A and AUTO take
// control codes. Only AUTO disables the first delete-text box.
TEST_F(BarcodeLayoutTest, CodeSetsOfCode128) {
  BarcodePartDialog dialog;
  dialog.Load(doc, -1);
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
  // Lettered numbering chosen under set C is undone by the time the data tab is opened.
  dialog.cmbCode->setCurrentIndex(2);
  dialog.numbering->optNumPtn.choose(2);
  dialog.tabParts->setCurrentIndex(1);
  EXPECT_EQ(dialog.numbering->optNumPtn.chosen(), 0) << "set C numbers in digits";

  // Switching the type to CODE-93 forces code set A, which turns the control-code button on.
  ChooseType(dialog, 20);
  EXPECT_EQ(dialog.cmbCode->currentIndex(), 0) << "CODE-93 works in code set A";
  EXPECT_TRUE(IsEnabledFlag(dialog.cmbCtrlIn));
}

// Mode 1 locks the data field and enables the length field and chkByte. Mode 2 empties the data,
// shows the link frame instead of numbering, and disables the comment and link-source boxes.
TEST_F(BarcodeLayoutTest, InputModes) {
  BarcodePartDialog dialog;
  dialog.Load(doc, -1);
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
