// The print-data page of the 2D-code dialog and its loading: the input methods, one or several
// lines, the multi-line editor and the control codes, the link-source switch and the renaming
// of a link source, the sources offered, and a stored part shown again as it was.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "core/fixed_text.h"
#include "dialogs/bar2d_dialog.h"
#include "dialogs/colour_label.h"
#include "dialogs/control_code_dialog.h"
#include "dialogs/link_frame.h"
#include "dialogs/numbering_frame.h"
#include "tests/dialogs/part_dialog_fixture.h"

namespace qlt::test {
namespace {

using namespace Qt::StringLiterals;

using Bar2DDataPageTest = PartDialogFixture;

// The control-code palette, for its lifetime: each opening presses "CR" and "LF".
class PressingPalette : public ControlCodePalette {
 public:
  // Installs itself as the palette and keeps the one it replaced, so the destructor can put it
  // back. Copying is deleted so that putting back happens once.
  PressingPalette() : previous_(SetControlCodePalette(this)) {}
  ~PressingPalette() override { SetControlCodePalette(previous_); }
  PressingPalette(const PressingPalette&) = delete;
  PressingPalette& operator=(const PressingPalette&) = delete;
  // Records which box opened it and presses CR and then LF before returning, so the dialog has
  // both codes when the click ends.
  void StartCtrlDisp(int16_t iNo, const std::function<void(const QString&)>& pressed) override {
    target = iNo;
    pressed(u"CR"_s);
    pressed(u"LF"_s);
  }
  // Stays -1 until the palette is opened.
  int16_t target = -1;

 private:
  ControlCodePalette* previous_;
};

// A text part with one fixed line, marked as a link source so the 2D dialog can offer it.
PartsRec TextSource(const QString& name, const QString& data) {
  PartsRec source = MakePart(PartKind::kText, name);
  SetFixedLines(source, {data});
  source.iLinkSource = 1;
  return source;
}

// Per input method: which frames show, which boxes take input, and whether the typed data
// survives. Only linking empties it.
TEST_F(Bar2DDataPageTest, InputMethodsSetTheDataArea) {
  struct Case {
    int method;
    bool numbering, link, data, byteCount, dataFrame, name, fixedBytes;
  };
  const Case cases[] = {
      {DataMode::kFixed, true, false, true, false, true, true, false},
      {DataMode::kVariable, true, false, false, true, true, true, true},
      {DataMode::kLinked, false, true, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    Bar2DPartDialog dialog;
    dialog.Load(doc, -1);
    dialog.tabParts->setCurrentIndex(1);
    dialog.txtData->setText(u"ABC"_s);
    // Fixed is where a new part starts, so only the other methods are chosen.
    if (c.method != DataMode::kFixed) dialog.optDataInput.choose(c.method);
    EXPECT_EQ(IsShownFlag(dialog.numbering), c.numbering);
    EXPECT_EQ(IsShownFlag(dialog.link), c.link);
    EXPECT_EQ(dialog.txtData->isEnabled(), c.data);
    EXPECT_EQ(dialog.txtDataLen->isEnabled(), c.byteCount);
    EXPECT_EQ(IsEnabledFlag(dialog.framData), c.dataFrame);
    EXPECT_EQ(IsEnabledFlag(dialog.txtComment), c.name);
    EXPECT_EQ(IsShownFlag(dialog.chkByte), c.fixedBytes);
    EXPECT_EQ(dialog.txtData->text().isEmpty(), c.method == DataMode::kLinked) << "the link empties the data";
  }
}

TEST_F(Bar2DDataPageTest, SeveralLinesComeFromTheEditorAndGiveUpNumbering) {
  RecordingEditor editor;
  PressingPalette palette;
  Bar2DPartDialog dialog;
  dialog.Load(doc, -1);
  dialog.optQRMode.choose(Bar2DInputMode::kText);
  dialog.tabParts->setCurrentIndex(1);
  dialog.cmbCtrlIn->click();
  // The palette was opened for box 0, the data box.
  EXPECT_EQ(palette.target, 0);
  // Each pressed code enters as @<name>.
  EXPECT_EQ(dialog.txtData->text(), u"@<CR>@<LF>"_s);

  dialog.numbering->chkNubering->setChecked(true);
  dialog.chkLinkSrc->setChecked(true);
  EXPECT_FALSE(IsEnabledFlag(dialog.optData[1])) << "a link source keeps one line";
  dialog.chkLinkSrc->setChecked(false);
  // Ticked again so that choosing several lines can be seen to untick it.
  dialog.numbering->chkNubering->setChecked(true);
  // Several lines turn off numbering, the single-line box and control-code entry, and leave only
  // the multi-line editor.
  dialog.optData.choose(1);
  EXPECT_FALSE(dialog.numbering->chkNubering->isChecked());
  EXPECT_FALSE(dialog.cmbCtrlIn->isEnabled());
  EXPECT_FALSE(dialog.txtData->isEnabled());
  EXPECT_TRUE(dialog.cmdMulti->isEnabled());

  dialog.cmdMulti->click();
  // The editor receives a record with the kind, iMultiLine 1 and the current data.
  EXPECT_EQ(editor.seen.iKind, PartKind::kBar2D);
  EXPECT_EQ(editor.seen.iMultiLine, 1);
  EXPECT_EQ(editor.seen.sBar2DData, u"@<CR>@<LF>"_s);
  EXPECT_EQ(dialog.txtData->text(), u"@<CR>@<LF>"_s) << "Cancel leaves the data";
  // From here on the editor answers OK with two lines.
  editor.answer = [](PartsRec& work) {
    work.sBar2DData = u"LINE 1\r\nLINE 2"_s;
    work.iOrder = 1;
  };
  dialog.cmdMulti->click();
  EXPECT_EQ(dialog.txtData->text(), u"LINE 1\r\nLINE 2"_s);
  // 6 + 2 + 6: the two lines and the CR LF between them.
  EXPECT_EQ(dialog.txtDataLen->text(), u"14"_s);
  dialog.reject();
  EXPECT_EQ(MultiLineWork.iKind, 0) << "the exchange record is emptied on closing";
}

TEST_F(Bar2DDataPageTest, LinkSourceSwitchAndRenaming) {
  // A part linked to CODE, so the part named CODE below is a source in use.
  PartsRec linked = MakePart(PartKind::kBar2D, QString());
  linked.iDataMode = DataMode::kLinked;
  linked.sLinkName[0] = u"CODE"_s;
  AppendPart(doc, linked);
  PartsRec source = MakePart(PartKind::kBar2D, u"CODE"_s);
  source.iBar2DKind = Bar2DKind::kQrModel2;
  source.iQrMode = Bar2DInputMode::kAlphanumeric;
  source.sBar2DData = u"ABC"_s;
  source.iBar2DDataLen = 3;
  source.iLinkSource = 1;
  const int16_t n = AppendPart(doc, source);

  {
    // A new part is a source no one links to, so switching asks nothing. Linking is offered only
    // while the box is unticked.
    Bar2DPartDialog fresh;
    fresh.Load(doc, -1);
    fresh.chkLinkSrc->setChecked(true);
    EXPECT_FALSE(IsEnabledFlag(fresh.optDataInput[DataMode::kLinked]));
    fresh.chkLinkSrc->setChecked(false);
    EXPECT_TRUE(IsEnabledFlag(fresh.optDataInput[DataMode::kLinked]));
    EXPECT_TRUE(messages.shown.empty()) << "a new part asks nothing";
  }

  Bar2DPartDialog dialog;
  dialog.Load(doc, n);
  ASSERT_TRUE(dialog.chkLinkSrc->isChecked());
  // Unticking a source that is in use asks first, and Cancel keeps it ticked with nothing marked
  // for deletion.
  messages.scriptAnswers({kAnswerCancel});
  dialog.chkLinkSrc->setChecked(false);
  EXPECT_TRUE(dialog.chkLinkSrc->isChecked());
  EXPECT_FALSE(IsEnabledFlag(dialog.optDataInput[DataMode::kLinked]));
  EXPECT_EQ(dialog.DeleteLinkedFlag, 0);

  dialog.tabParts->setCurrentIndex(1);
  dialog.txtComment->setText(u"RENAMED"_s);
  messages.scriptAnswers({kAnswerCancel});
  // Leaving the name box after renaming a source in use asks first.
  Leave(dialog.txtComment);
  EXPECT_EQ(dialog.txtComment->text(), u"CODE"_s) << "Cancel brings the old name back";
  dialog.txtComment->setText(u"RENAMED"_s);
  messages.scriptAnswers({kAnswerOk});
  Leave(dialog.txtComment);
  // OK on the rename marks the linked parts for deletion.
  EXPECT_EQ(dialog.DeleteLinkedFlag, 1);
  dialog.okClicked();
  // 111 is the untick question and 112 the two rename questions; OK adds none.
  EXPECT_EQ(messages.numbers(), (std::vector<int>{111, 112, 112})) << "the agreed rename is not asked again";
  // The linked part at index 0 is deleted and the source moves down into its place.
  ASSERT_EQ(CountParts(doc.partList()), 1) << "the part linking to the old name is gone";
  EXPECT_EQ(doc.part(0).sPartsName, u"RENAMED"_s) << "the edited part, moved down, intact";
  EXPECT_EQ(doc.part(0).sBar2DData, u"ABC"_s);
}

TEST_F(Bar2DDataPageTest, LoadingOffersTheSourcesAndShowsTheStoredPart) {
  // Two plain link sources, a GS1 assist source and a text part that is no source, in that order.
  AppendPart(doc, TextSource(u"LEFT"_s, u"ABCDEF"_s));
  PartsRec assist = TextSource(u"GTIN"_s, u"0123"_s);
  assist.bGs1 = 1;
  AppendPart(doc, assist);
  AppendPart(doc, MakePart(PartKind::kText, u"PLAIN"_s));
  AppendPart(doc, TextSource(u"RIGHT"_s, u"123"_s));
  PartsRec part = MakePart(PartKind::kBar2D, QString());
  part.iBar2DKind = Bar2DKind::kPdf417Truncated;
  part.iPdfWidth = 3;
  part.iPdfHeight = 7;
  part.iErrLevel = 5;
  part.iPdfSizeMode = 1;
  part.iPdfRows = 12;
  part.iQrMode = Bar2DInputMode::kText;
  part.lBar2DColor = 0x0000FF;
  part.iDataMode = DataMode::kLinked;
  part.iLinkSource = 0;
  part.sLinkName[0] = u"LEFT"_s;
  // Link 0 copies a stretch: from "ABCDEF", start 3 and length 2 give "CD", so the start counts
  // from 1. Link 1 takes all of "123", giving "CD123".
  part.iLinkCopy[0] = 1;
  part.iLinkStart[0] = 3;
  part.iLinkLength[0] = 2;
  part.sLinkName[1] = u"RIGHT"_s;
  // The stored numbering range, which the dialog must show instead of a pattern's.
  part.sNumMax = u"77"_s;
  part.sNumReset = u"11"_s;
  part.dNumLength = 2;
  const int16_t n = AppendPart(doc, part);

  Bar2DPartDialog dialog;
  dialog.Load(doc, n);
  EXPECT_EQ(dialog.tabParts->currentIndex(), 0) << "the symbol page first";
  QStringList offered;
  for (int i = 0; i < dialog.link->cmbLinkName->count(); ++i) offered << dialog.link->cmbLinkName->itemText(i);
  // The list begins with an empty entry for no link.
  EXPECT_EQ(offered, (QStringList{QString(), u"LEFT"_s, u"RIGHT"_s})) << "GS1 assist parts and plain parts left out";
  EXPECT_EQ(dialog.txtData->text(), u"CD123"_s) << "the sources' data cut as stored";
  EXPECT_EQ(dialog.cmbBar2D->currentIndex(), Bar2DKind::kPdf417Truncated);
  EXPECT_EQ(dialog.txtPdfWidth->text(), u"3"_s);
  EXPECT_EQ(dialog.txtPdfHeight->text(), u"7"_s);
  EXPECT_EQ(dialog.cmbPdfErr->currentText(), u"5"_s);
  EXPECT_EQ(dialog.optPdfSize.chosen(), 1);
  EXPECT_EQ(dialog.txtPdfSize[0]->text(), u"12"_s);
  EXPECT_EQ(dialog.optQRMode.chosen(), Bar2DInputMode::kText);
  // The stored colour shows as the colour label's text colour.
  EXPECT_EQ(dialog.lblColor->foreColour(), 0x0000FF);
  EXPECT_EQ(dialog.numbering->txtMaxNum->text(), u"77"_s) << "the stored range, not the pattern's";
  EXPECT_EQ(dialog.numbering->txtResetNum->text(), u"11"_s);

  Bar2DPartDialog fresh;
  fresh.Load(doc, -1);
  // A new part shows the range 0 to 9.
  EXPECT_EQ(fresh.numbering->txtMaxNum->text(), u"9"_s);
  EXPECT_EQ(fresh.numbering->txtResetNum->text(), u"0"_s);
}

}  // namespace
}  // namespace qlt::test
