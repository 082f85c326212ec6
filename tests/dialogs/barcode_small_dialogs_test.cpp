// The dialogs the barcode dialog opens: the human-readable line settings of the document, the
// composite data help and the control-code palette; and Cancel, which stores nothing.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <functional>

#include "core/bar_font_setting.h"
#include "core/bar_types.h"
#include "dialogs/bar_font_dialog.h"
#include "dialogs/composite_help_dialog.h"
#include "dialogs/control_code_dialog.h"
#include "dialogs/modal_runner.h"
#include "dialogs/part_form.h"
#include "tests/dialogs/barcode_fixture.h"

namespace qlt::test {
namespace {

using namespace Qt::StringLiterals;

using BarcodeSmallDialogsTest = BarcodeFixture;

// The settings the window of the document keeps for it.
BarFontSettingRec& KeptSettings() { return ActiveDocumentWindow().dialogMemories().barFontSetting; }

// okClicked writes into KeptSettings and each later Load reads from it, so the cases build on one
// another, while reject leaves the settings untouched.
TEST_F(BarcodeSmallDialogsTest, HumanReadableSettingsOfTheDocument) {
  {
    BarFontDialog first;
    // Loads type 8, code set 3 and a used check character. The height of 9 shows as 3.175, which
    // is 9 / 72 × 25.4.
    first.Load(KeptSettings(), 8, 3, true);
    EXPECT_EQ(first.txtFontName->text(), u"Arial"_s);
    EXPECT_EQ(first.txtFontSizeY->text(), u"9"_s);
    EXPECT_EQ(first.lblFontHeight->text(), u"3.175"_s);
    first.reject();
  }
  EXPECT_EQ(KeptSettings().sHumanFont, u"Arial"_s) << "kept after Cancel";
  EXPECT_EQ(KeptSettings().iHumanHeight, 9);

  struct Case {
    const char* height;
    bool width;
    int16_t storedHeight;
    int16_t storedWidth;
  };
  // The cases run in order on the same kept settings. 10.5 stores 10 and 11.5 stores 12, and the
  // width follows the height only when its box is checked. Text that is not a number stores 0,
  // which the next dialog loads.
  for (const Case& c : {Case{"10.5", false, 10, 0}, Case{"11.5", true, 12, 12}, Case{"x", false, 0, 0}}) {
    BarFontDialog dialog;
    dialog.Load(KeptSettings(), 8, 3, true);
    dialog.chkFont_W->setChecked(c.width);
    dialog.txtFontSizeY->setText(QString::fromLatin1(c.height));
    dialog.okClicked();
    EXPECT_EQ(KeptSettings().iHumanHeight, c.storedHeight) << c.height;
    EXPECT_EQ(KeptSettings().iHumanWidth, c.storedWidth) << c.height;
  }
  BarFontDialog again;
  again.Load(KeptSettings(), 8, 3, true);
  EXPECT_EQ(again.txtFontSizeY->text(), u"9"_s) << "a height of 0 shows as 9";
  // Typing a height copies it into the width field, and unchecking the width box sets the width
  // back to 0.
  again.txtFontSizeY->setText(u"12"_s);
  EXPECT_EQ(again.txtFontSizeX->text(), u"12"_s);
  again.chkFont_W->setChecked(true);
  EXPECT_TRUE(IsShownFlag(again.framText_W));
  again.chkFont_W->setChecked(false);
  EXPECT_EQ(again.txtFontSizeX->text(), u"0"_s);
}

// Each case starts from default settings with position 1, so the stored values show what okClicked
// writes for each type. Only JAN-13, whose position frame is disabled, stores a position of 0, and
// only the Code 128 types store a check choice of 1.
TEST_F(BarcodeSmallDialogsTest, HumanReadableOptionsByType) {
  struct Case {
    const char* name;
    int16_t type;
    int16_t codeSet;
    bool checkUsed;
    bool positionEnabled, checkEnabled, checkShown, startStop, brackets;
    int16_t storedPosition, storedCheck;
  };
  // With no check character in use the check frame is hidden. Codabar and Code 39 offer start and
  // stop, and EAN128 under AUTO offers the brackets.
  const Case cases[] = {
      {"JAN-13: below the bars", 3, 3, true, false, true, true, false, false, 0, 0},
      {"Code 128: check character hidden", 9, 3, true, true, false, true, false, false, 1, 1},
      {"EAN128 AUTO offers the brackets", 17, 3, true, true, false, true, false, true, 1, 1},
      {"Codabar offers start and stop", 6, 3, true, true, true, true, true, false, 1, 0},
      {"no check character: frame not shown", 8, 3, false, true, true, false, true, false, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KeptSettings() = {};
    KeptSettings().iHumanPosi = 1;
    BarFontDialog dialog;
    dialog.Load(KeptSettings(), c.type, c.codeSet, c.checkUsed);
    EXPECT_EQ(IsEnabledFlag(dialog.Frame1), c.positionEnabled);
    EXPECT_EQ(IsEnabledFlag(dialog.Frame2), c.checkEnabled);
    EXPECT_EQ(IsShownFlag(dialog.Frame2), c.checkShown);
    EXPECT_EQ(IsShownFlag(dialog.chkStartStop), c.startStop);
    EXPECT_EQ(IsShownFlag(dialog.chkEanAssist), c.brackets);
    dialog.okClicked();
    EXPECT_EQ(KeptSettings().iHumanPosi, c.storedPosition);
    EXPECT_EQ(KeptSettings().iHumanCheck, c.storedCheck);
  }
}

// The title and the example label stay the same in both languages, while the example's caption and
// the message change.
TEST_F(BarcodeSmallDialogsTest, CompositeHelpInBothLanguages) {
  for (const int16_t lang : {int16_t{0}, int16_t{1}}) {
    UseLanguage(lang);
    CompositeHelpDialog help;
    help.Load();
    const PartForm form(help);
    EXPECT_EQ(help.windowTitle(), u"Composite"_s);
    EXPECT_EQ(form.text(u"lblRei(0)"_s), lang == 0 ? u"(例)"_s : u"Ex )"_s);
    EXPECT_EQ(form.text(u"lblMsg1"_s), lang == 0 ? u"Compositeのバーコードを使用する場合、１次元の印字データの後に、"_s
                                                 : u"When you use the bar code of Composite, please input \" | \" (Vertical bar)"_s);
    EXPECT_EQ(form.text(u"Label1"_s), u"1234567890123|ABCDEFGHIJKLM"_s);
  }
}

// Code 39 full ASCII takes control codes whatever the set. The runner's script presses CR and DEL
// on the palette that controlCodesClicked opens, then closes it, and the escapes are appended
// after the A.
TEST_F(BarcodeSmallDialogsTest, ControlCodesAppendTheirEscapes) {
  BarcodePartDialog dialog;
  dialog.Load(doc, -1);
  ChooseType(dialog, 21);
  dialog.txtData->setText(u"A"_s);
  const ScriptedRunner<> runner([](QDialog& palette) {
    // The 33 buttons are codes 0 to 31 plus DEL at 32.
    EXPECT_EQ(palette.findChildren<QPushButton*>(QRegularExpression(u"^cmdBtn"_s)).size(), 33);
    palette.findChild<QPushButton*>(u"cmdBtn(13)"_s)->click();
    palette.findChild<QPushButton*>(u"cmdBtn(32)"_s)->click();
    palette.findChild<QPushButton*>(u"cmdEnd"_s)->click();
  });
  dialog.controlCodesClicked();
  EXPECT_EQ(dialog.txtData->text(), u"A@<CR>@<DEL>"_s);
}

// A Code 128 part is stored and copied first. After the type and data are changed and Cancel is
// clicked, the part must equal the copy, the list must still count one part, and history must hold
// no step.
TEST_F(BarcodeSmallDialogsTest, CancelStoresNothing) {
  PartsRec part = MakePart(PartKind::kBarcode, u"BAR"_s);
  part.iBarType = BarType::kCode128;
  part.sBarData = u"OLD"_s;
  part.iCode128Set = 3;
  part.iLinkStart.fill(1);
  const int16_t n = AppendPart(doc, part);
  const PartsRec before = doc.part(n);
  BarcodePartDialog dialog;
  dialog.Load(doc, n);
  ChooseType(dialog, 8);
  dialog.txtData->setText(u"NEW"_s);
  dialog.btnCancel->click();
  EXPECT_TRUE(doc.part(n) == before);
  EXPECT_EQ(CountParts(doc.partList()), 1);
  EXPECT_TRUE(history.steps().empty());
}

}  // namespace
}  // namespace qlt::test
