// The text dialog shell: its faces, the input and line modes, the font fields, the data and
// name boxes under real keys, the position clamp, the colour palette and the multi-line editor.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <functional>

#include "core/print_data_change.h"
#include "core/startup_defaults.h"
#include "dialogs/colour_label.h"
#include "dialogs/colour_picker.h"
#include "dialogs/date_format_frame.h"
#include "dialogs/link_frame.h"
#include "dialogs/nested_dialogs.h"
#include "dialogs/numbering_frame.h"
#include "dialogs/part_form.h"
#include "dialogs/text_dialog.h"
#include "tests/dialogs/dialog_fixture.h"

namespace qlt::test {
namespace {

using TextDialogTest = DialogFixture;

// Short names for the flag helpers, used by every visibility and enabling check below.
bool Shown(const QWidget* control) { return IsShownFlag(control); }
bool Enabled(const QWidget* control) { return IsEnabledFlag(control); }

// Loads a new part on each of the three faces and checks which frames each one shows and what it
// fills in.
TEST_F(TextDialogTest, FacesOfANewPart) {
  TextPartDialog plain;
  ASSERT_TRUE(plain.Load(doc, -1, TextFace::kPlain));
  EXPECT_TRUE(Shown(plain.framLR));
  EXPECT_FALSE(Shown(plain.framRotate));
  EXPECT_FALSE(Shown(plain.framText_W));
  EXPECT_FALSE(Shown(plain.framBack2));
  EXPECT_GT(plain.lstFontSizeY->count(), 0);

  TextPartDialog dotFont;
  ASSERT_TRUE(dotFont.Load(doc, -1, TextFace::kDotFont));
  // The dot-font face disables special characters and several lines. It offers a single font,
  // "Default", already entered.
  EXPECT_FALSE(Enabled(dotFont.optDataInput[4]));
  EXPECT_FALSE(Enabled(dotFont.optData[1]));
  EXPECT_TRUE(Shown(dotFont.framRotate));
  EXPECT_FALSE(Shown(dotFont.framLR));
  EXPECT_FALSE(Shown(dotFont.txtFontSizeY));
  ASSERT_EQ(dotFont.lstFontName->count(), 1);
  EXPECT_EQ(dotFont.lstFontName->item(0)->text(), QStringLiteral("Default"));
  EXPECT_EQ(dotFont.txtFontName->text(), QStringLiteral("Default"));

  TextPartDialog assist;
  ASSERT_TRUE(assist.Load(doc, -1, TextFace::kGs1Assist));
  EXPECT_TRUE(assist.chkPrint->isChecked());
  EXPECT_TRUE(assist.chkLinkSrc->isChecked());
  EXPECT_FALSE(Enabled(assist.chkLinkSrc));
  EXPECT_FALSE(Shown(assist.optDataInput[3]));
  EXPECT_FALSE(Shown(assist.optDataInput[4]));
  EXPECT_TRUE(Shown(assist.framBack2)) << "tab 0 shows the identifier table";
  EXPECT_FALSE(Shown(assist.framBack[0]));
  // Row 0 of the identifier table holds its heading, so the first identifier, "00", is row 1 and
  // is selected on load.
  EXPECT_EQ(assist.gridList->currentRow(), 1);
  EXPECT_EQ(assist.gridList->item(1, 0)->text(), QStringLiteral("00"));
  EXPECT_EQ(assist.gridList->item(0, 0)->text(), QStringLiteral("ｱﾌﾟﾘｹｰｼｮﾝ識別子(AI)"));
}

// Data and name are filled before each mode is chosen, so each case shows which modes empty them.
// Link and date clear the data box, and only date clears the name.
TEST_F(TextDialogTest, InputModesSetTheDataArea) {
  struct Case {
    const char* name;
    int mode;
    bool numbering, link, date, dataEnabled, lengthEnabled, byteShown, nameEnabled, sourceEnabled;
  };
  const Case cases[] = {
      {"fixed", 0, true, false, false, true, false, false, true, true},
      {"variable", 1, true, false, false, true, true, true, true, true},
      {"link", 2, false, true, false, false, false, false, false, false},
      {"date", 3, false, false, true, true, false, false, true, true},
      {"special characters", 4, true, false, false, true, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextPartDialog dialog;
    ASSERT_TRUE(dialog.Load(doc, -1, 0));
    dialog.txtData->setText(QStringLiteral("DATA"));
    dialog.txtComment->setText(QStringLiteral("NAME"));
    dialog.optDataInput.choose(c.mode);
    EXPECT_EQ(Shown(dialog.numbering), c.numbering);
    EXPECT_EQ(Shown(dialog.link), c.link);
    EXPECT_EQ(Shown(dialog.dateFormat), c.date);
    // The data frame is hidden exactly when the date frame is shown.
    EXPECT_EQ(Shown(dialog.framData), !c.date);
    EXPECT_EQ(Enabled(dialog.framData), c.dataEnabled);
    EXPECT_EQ(Enabled(dialog.txtDataLen), c.lengthEnabled);
    EXPECT_EQ(Shown(dialog.chkByte), c.byteShown);
    EXPECT_EQ(Enabled(dialog.txtComment), c.nameEnabled);
    EXPECT_EQ(Enabled(dialog.chkLinkSrc), c.sourceEnabled);
    const bool emptied = c.mode == 2 || c.mode == 3;
    EXPECT_EQ(dialog.txtData->text().isEmpty(), emptied);
    EXPECT_EQ(dialog.txtComment->text().isEmpty(), c.mode == 3);
  }
}

// On a new part, several lines unchecks and disables numbering and asks nothing. For a stored link
// source, the same choice asks with message 111. Cancel keeps the switch and marks nothing for
// deletion.
TEST_F(TextDialogTest, SeveralLinesGiveUpNumberingAndTheLinkSource) {
  TextPartDialog dialog;
  ASSERT_TRUE(dialog.Load(doc, -1, 0));
  dialog.numbering->chkNubering->setChecked(true);
  dialog.chkLinkSrc->setChecked(true);
  dialog.chkLinkSrc->setChecked(false);
  dialog.optData.choose(1);
  EXPECT_FALSE(dialog.numbering->chkNubering->isChecked());
  EXPECT_FALSE(Enabled(dialog.numbering));
  EXPECT_FALSE(dialog.chkLinkSrc->isChecked());
  EXPECT_TRUE(Enabled(dialog.cmdMulti));
  EXPECT_FALSE(Enabled(dialog.txtData));
  EXPECT_TRUE(messages.shown.empty()) << "a new part asks nothing";

  PartsRec source = MakePart(PartKind::kText, QStringLiteral("SRC"));
  SetFixedLines(source, {QStringLiteral("1")});
  source.iLinkSource = 1;
  AppendPart(doc, source);
  TextPartDialog existing;
  ASSERT_TRUE(existing.Load(doc, 0, 0));
  // The answer is scripted before the choice because the question comes up during it.
  messages.scriptAnswers({kAnswerCancel});
  existing.optData.choose(1);
  EXPECT_EQ(messages.numbers(), std::vector<int>{111});
  EXPECT_TRUE(existing.chkLinkSrc->isChecked()) << "declined: the switch stays";
  EXPECT_EQ(existing.DeleteLinkedFlag, 0);
}

// The width box follows the height. The label shows the height in millimetres: 9 × 25.4 / 72 =
// 3.175.
TEST_F(TextDialogTest, FontFields) {
  TextPartDialog dialog;
  ASSERT_TRUE(dialog.Load(doc, -1, 0));
  dialog.txtFontSizeY->setText(QStringLiteral("9"));
  EXPECT_EQ(dialog.txtFontSizeX->text(), QStringLiteral("9")) << "the width follows the height";
  EXPECT_EQ(dialog.lblFontHeight->text(), QStringLiteral("3.175"));
  dialog.chkFont_W->setChecked(true);
  EXPECT_TRUE(Shown(dialog.framText_W));
  // Turning separate width off resets the width box to "0".
  dialog.chkFont_W->setChecked(false);
  EXPECT_EQ(dialog.txtFontSizeX->text(), QStringLiteral("0"));
  // On leaving the box, both an empty value and 0.5 come back as the minimum, 1.
  for (const char* typed : {"", "0.5"}) {
    dialog.txtFontSizeY->setText(QString::fromLatin1(typed));
    Leave(dialog.txtFontSizeY);
    EXPECT_EQ(dialog.txtFontSizeY->text(), QStringLiteral("1")) << typed;
  }
  // Row 4 of the size list is 12, and the width list follows to the same row.
  dialog.lstFontSizeY->setCurrentRow(4);
  EXPECT_EQ(dialog.txtFontSizeY->text(), QStringLiteral("12"));
  EXPECT_EQ(dialog.lstFontSizeX->currentRow(), 4);
}

TEST_F(TextDialogTest, KeysOfTheBoxes) {
  struct Case {
    const char* name;
    std::function<QLineEdit*(TextPartDialog&)> box;
    QString start;
    QString typed;
    QString result;
  };
  const Case cases[] = {
      {"a name of 15 bytes refuses a double-byte character", [](TextPartDialog& d) { return d.txtComment; },
       QStringLiteral("ABCDEFGHIJKLMNO"), QStringLiteral("あP"), QStringLiteral("ABCDEFGHIJKLMNOP")},
      {"a comment stops at 30 bytes", [](TextPartDialog& d) { return d.txtCom; }, QStringLiteral("あいうえおかきくけこさしすせ"),
       QStringLiteral("そXY"), QStringLiteral("あいうえおかきくけこさしすせそ")},
      {"spacing takes a sign and a point", [](TextPartDialog& d) { return d.txtFontSpc; }, QString(),
       QStringLiteral("-1.5a"), QStringLiteral("-1.5")},
      {"the byte count takes digits only",
       [](TextPartDialog& d) {
         // The byte count box is enabled only in variable mode, so the case switches to it first.
         d.optDataInput.choose(1);
         return d.txtDataLen;
       },
       QString(), QStringLiteral("1.2-3"), QStringLiteral("123")},
      {"positions take a point", [](TextPartDialog& d) { return d.txtStartX; }, QString(), QStringLiteral("-12.5"),
       QStringLiteral("12.5")},
  };
  // The start text is set directly with the cursor at its end. The keys are then typed one by one,
  // so each case shows which of them each box accepts.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextPartDialog dialog;
    ASSERT_TRUE(dialog.Load(doc, -1, 0));
    QLineEdit* box = c.box(dialog);
    box->setText(c.start);
    box->setCursorPosition(static_cast<int>(c.start.size()));
    Type(box, c.typed);
    EXPECT_EQ(box->text(), c.result);
  }
}

// "Aあ" counts 3 bytes: 1 for A and 2 for あ. The link source box repeats the name and stays empty
// until one is typed. On the assist face, "@" is refused as a data key.
TEST_F(TextDialogTest, DataByteCountAndAssistData) {
  TextPartDialog dialog;
  ASSERT_TRUE(dialog.Load(doc, -1, 0));
  dialog.txtData->setText(QStringLiteral("Aあ"));
  EXPECT_EQ(dialog.txtDataLen->text(), QStringLiteral("3"));
  EXPECT_EQ(dialog.txtLinkSrc->text(), QString());
  dialog.txtComment->setText(QStringLiteral("NAME"));
  EXPECT_EQ(dialog.txtLinkSrc->text(), QStringLiteral("NAME"));

  TextPartDialog assist;
  ASSERT_TRUE(assist.Load(doc, -1, TextFace::kGs1Assist));
  Type(assist.txtData, QStringLiteral("12@3"));
  EXPECT_EQ(assist.txtData->text(), QStringLiteral("123"));
}

// On leaving, a value past the canvas is cut back to 50.292 and text comes back as 0.00. Negative
// values and values inside the canvas are kept.
TEST_F(TextDialogTest, PositionIsKeptOnTheCanvas) {
  doc.setZoomRate(200);
  window.canvas = QSizeF(2880, 2880);  // 50.8 mm, which the window shows at 200 %
  struct Case {
    const char* typed;
    const char* result;
  };
  for (const Case& c : {Case{"60", "50.292"}, Case{"abc", "0.00"}, Case{"-5", "-5"}, Case{"25", "25"}}) {
    TextPartDialog dialog;
    ASSERT_TRUE(dialog.Load(doc, -1, 0));
    dialog.txtStartX->setText(QString::fromLatin1(c.typed));
    Leave(dialog.txtStartX);
    EXPECT_EQ(dialog.txtStartX->text(), QString::fromLatin1(c.result)) << c.typed;
  }
}

// The palette tools count from 1: tool 1 gives ColorPalette[0] and tool 40 gives ColorPalette[39].
TEST_F(TextDialogTest, PaletteToolsPickTheirColours) {
  TextPartDialog dialog;
  ASSERT_TRUE(dialog.Load(doc, -1, 0));
  dialog.Picture1->pick(1);
  EXPECT_EQ(dialog.lblFontColor->foreColour(), ColorPalette[0]);
  dialog.Picture1->pick(40);
  EXPECT_EQ(dialog.lblFontColor->foreColour(), ColorPalette[39]);
}

// The editor opens on the stored record of two lines. Afterwards the data box shows the first
// line, and the byte count covers both: 3 + 3 = 6. Choosing an input mode, even the same one
// again, empties the exchange record, so the next opening sees no lines and the boxes are cleared.
TEST_F(TextDialogTest, MultiLineEditorWorksOnTheExchangeRecord) {
  PartsRec part = MakePart(PartKind::kText, QString());
  SetFixedLines(part, {QStringLiteral("ONE"), QStringLiteral("TWO")});
  part.iMultiLine = 1;
  part.sFontName = QStringLiteral("Arial");
  AppendPart(doc, part);
  RecordingEditor editor;
  TextPartDialog dialog;
  ASSERT_TRUE(dialog.Load(doc, 0, 0));
  EXPECT_EQ(dialog.lblLineD->text(), QStringLiteral("2"));
  dialog.cmdMulti->click();
  EXPECT_EQ(editor.opened, 1);
  EXPECT_EQ(editor.seen.sLine[1], QStringLiteral("TWO")) << "the stored lines";
  EXPECT_EQ(editor.seen.iMultiLine, 1);
  EXPECT_EQ(editor.seen.iKind, PartKind::kText);
  EXPECT_EQ(dialog.txtData->text(), QStringLiteral("ONE"));
  EXPECT_EQ(dialog.txtDataLen->text(), QStringLiteral("6"));

  dialog.optDataInput.choose(1);
  dialog.optDataInput.choose(0);
  dialog.cmdMulti->click();
  EXPECT_EQ(editor.seen.iLineCount, 0) << "a chosen mode empties the exchange record";
  EXPECT_EQ(dialog.txtData->text(), QString());
  EXPECT_EQ(dialog.lblLineD->text(), QStringLiteral("0"));
  EXPECT_EQ(dialog.txtDataLen->text(), QStringLiteral("0"));
}

// Special characters are enabled by hand, yet showing page 1 disables them again because the link
// source is on. Left alignment keeps the frame width disabled until optLR 2 is chosen.
TEST_F(TextDialogTest, DataPageFollowsTheAlignmentAndTheLinkSource) {
  TextPartDialog dialog;
  ASSERT_TRUE(dialog.Load(doc, -1, 0));
  dialog.chkLinkSrc->setChecked(true);
  dialog.optDataInput[4]->setEnabled(true);
  dialog.tabParts->setCurrentIndex(1);
  EXPECT_FALSE(Enabled(dialog.txtSizeX)) << "left alignment: no frame width";
  EXPECT_FALSE(Enabled(dialog.optDataInput[4]));
  EXPECT_FALSE(Enabled(dialog.optData[1]));
  dialog.tabParts->setCurrentIndex(0);
  dialog.optLR.choose(2);
  dialog.tabParts->setCurrentIndex(1);
  EXPECT_TRUE(Enabled(dialog.txtSizeX));
}

// Part 0 is the link source "A", and part 1, the one loaded, is a GS1 link source. Slot 3, beyond
// the document's end, holds "GHOST". Only a blank entry and "A" are offered: neither the loaded
// part nor the ghost appears.
TEST_F(TextDialogTest, LinkSourcesOfferedAndAssistPartsLeftUntouched) {
  PartsRec source = MakePart(PartKind::kText, QStringLiteral("A"));
  source.iLinkSource = 1;
  SetFixedLines(source, {QStringLiteral("X")});
  PartsRec assist = MakePart(PartKind::kText, QStringLiteral("GTIN"));
  SetFixedLines(assist, {QStringLiteral("0123")});
  assist.iDataMode = DataMode::kVariable;
  assist.iLinkSource = 1;
  assist.bGs1 = 1;
  assist.sGs1Ai = QStringLiteral("(01)");
  AppendPart(doc, source);
  AppendPart(doc, assist);
  doc.grow(5);
  PartsRec ghost = source;
  ghost.sPartsName = QStringLiteral("GHOST");
  test::PutPart(doc, 3, ghost);  // past the end marker: not part of the document
  const PartsRec before = doc.part(1);

  TextPartDialog dialog;
  ASSERT_TRUE(dialog.Load(doc, 1, TextFace::kGs1Assist));
  const QStringList offered = [&dialog] {
    QStringList names;
    // Collects every item of the link-name combo, in order.
    for (int i = 0; i < dialog.link->cmbLinkName->count(); ++i) names << dialog.link->cmbLinkName->itemText(i);
    return names;
  }();
  EXPECT_EQ(offered, (QStringList{QString(), QStringLiteral("A")}));
  EXPECT_TRUE(doc.part(1) == before) << "loading writes nothing";
  // The data box stays empty even though the record holds "0123".
  EXPECT_EQ(dialog.txtData->text(), QString());
}

}  // namespace
}  // namespace qlt::test
