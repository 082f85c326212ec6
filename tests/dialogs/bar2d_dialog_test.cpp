// The symbol page of the 2D-code dialog: the Micro QR rules, the version lists, the maximum data
// length after a page switch, the DataMatrix sizes, the PDF417 module rule, the limits of the
// number boxes, the key filter of the data and what the data page offers by kind and mode.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "dialogs/bar2d_dialog.h"
#include "dialogs/part_form.h"
#include "tests/dialogs/part_dialog_fixture.h"

namespace qlt::test {
namespace {

using namespace Qt::StringLiterals;

using Bar2DDialogTest = PartDialogFixture;

// The indices of the enabled buttons of an option array.
std::vector<int> EnabledOptions(const OptionArray& options) {
  // Tests each button with IsEnabledFlag and keeps the indices in order.
  std::vector<int> enabled;
  for (int i = 0; i < options.size(); ++i) {
    if (IsEnabledFlag(options[i])) enabled.push_back(i);
  }
  return enabled;
}

QStringList Items(const QComboBox* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
  return items;
}

// Each case starts on Micro QR at level 2 and text mode, then applies a version's rules. A level
// the version lacks falls to the highest it has, but a mode it lacks falls to 0: M2 allows modes 0
// and 1, yet text gives way to 0.
TEST_F(Bar2DDialogTest, MicroQrVersionsDecideLevelsAndModes) {
  struct Case {
    QString version;
    std::vector<int> levels;
    std::vector<int> modes;
    int levelAfter;  // from level Q
    int modeAfter;   // from text
  };
  const Case cases[] = {
      {u"M1"_s, {0}, {0}, 0, 0},
      {u"M2"_s, {0, 1}, {0, 1}, 1, 0},
      {u"M3"_s, {0, 1}, {0, 1, 2, 3}, 1, 3},
      {u"M4"_s, {0, 1, 2}, {0, 1, 2, 3}, 2, 3},
      {u"01"_s, {0, 1, 2}, {0, 1, 2, 3}, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version.toStdString());
    Bar2DPartDialog dialog;
    dialog.Load(doc, -1);
    dialog.cmbBar2D->setCurrentIndex(Bar2DKind::kMicroQr);
    dialog.optQRErr.choose(2);
    dialog.optQRMode.choose(Bar2DInputMode::kText);
    dialog.SetMicroQrRules(c.version);
    EXPECT_EQ(EnabledOptions(dialog.optQRErr), c.levels);
    EXPECT_EQ(EnabledOptions(dialog.optQRMode), c.modes);
    EXPECT_EQ(dialog.optQRErr.chosen(), c.levelAfter) << "a level the version lacks gives way to its highest";
    EXPECT_EQ(dialog.optQRMode.chosen(), c.modeAfter);
  }
}

TEST_F(Bar2DDialogTest, KindsOfferTheirVersionsAndStartLevels) {
  Bar2DPartDialog dialog;
  dialog.Load(doc, -1);
  EXPECT_EQ(dialog.cmbBar2D->currentIndex(), Bar2DKind::kQrModel2) << "a new part is a QR code model 2";
  EXPECT_EQ(dialog.optQRErr.chosen(), 1);
  EXPECT_EQ(dialog.optQRMode.chosen(), Bar2DInputMode::kAlphanumeric);
  // Model 2 lists 40 versions with two-digit names from "01".
  EXPECT_EQ(dialog.cmbVersion->count(), 40);
  EXPECT_EQ(dialog.cmbVersion->itemText(0), u"01"_s);

  dialog.cmbBar2D->setCurrentIndex(Bar2DKind::kMicroQr);
  EXPECT_EQ(Items(dialog.cmbVersion), (QStringList{u"M1"_s, u"M2"_s, u"M3"_s, u"M4"_s}));
  // Switching to Micro QR selects its last version, M4.
  EXPECT_EQ(dialog.cmbVersion->currentText(), u"M4"_s);
  EXPECT_EQ(EnabledOptions(dialog.optQRErr), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(dialog.optQRErr.chosen(), 1) << "Micro QR starts at level M";

  // Level 2 is chosen before switching, to show that model 1 resets it to 0.
  dialog.optQRErr.choose(2);
  dialog.cmbBar2D->setCurrentIndex(Bar2DKind::kQrModel1);
  EXPECT_EQ(dialog.cmbVersion->count(), 14);
  EXPECT_EQ(dialog.cmbVersion->itemText(13), u"14"_s);
  EXPECT_EQ(EnabledOptions(dialog.optQRErr), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(dialog.optQRErr.chosen(), 0) << "a QR kind starts at level L";
  // The PDF417 error list has 9 entries starting at "0".
  EXPECT_EQ(dialog.cmbPdfErr->count(), 9);
  EXPECT_EQ(dialog.cmbPdfErr->itemText(0), u"0"_s);
}

TEST_F(Bar2DDialogTest, DataTakesWhatTheSymbolHoldsAfterAPageSwitch) {
  struct Case {
    const char* name;
    int16_t kind;
    int version;  // list index; -1 as the kind leaves it
    int level;    // -1 as the kind leaves it
    int mode;
    int most;
  };
  // Showing the data page sets the longest data the symbol holds. Turning to M1 forces level L and
  // numeric mode, and that leaves room for 5 digits.
  const Case cases[] = {
      {"model 2, text, L, whatever the version", Bar2DKind::kQrModel2, 4, 0, Bar2DInputMode::kText, 2953},
      {"model 2, text, H", Bar2DKind::kQrModel2, 4, 3, Bar2DInputMode::kText, 1273},
      {"model 2, numeric, H, version 1", Bar2DKind::kQrModel2, 0, 3, Bar2DInputMode::kNumeric, 17},
      {"Micro QR M4, text, L", Bar2DKind::kMicroQr, -1, 0, Bar2DInputMode::kText, 15},
      {"Micro QR M4, text, M", Bar2DKind::kMicroQr, -1, 1, Bar2DInputMode::kText, 13},
      {"Micro QR M4, text, Q", Bar2DKind::kMicroQr, -1, 2, Bar2DInputMode::kText, 9},
      {"Micro QR M1 from level M: numeric at L", Bar2DKind::kMicroQr, 0, -1, -1, 5},
      {"model 1, text, L", Bar2DKind::kQrModel1, 3, 0, Bar2DInputMode::kText, 486},
      {"DataMatrix", Bar2DKind::kDataMatrixSquare, -1, -1, Bar2DInputMode::kText, 3116},
      {"PDF417", Bar2DKind::kPdf417, -1, -1, Bar2DInputMode::kText, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bar2DPartDialog dialog;
    dialog.Load(doc, -1);
    dialog.cmbBar2D->setCurrentIndex(c.kind);
    // -1 leaves the version the kind picks, M4 for Micro QR.
    if (c.version >= 0) dialog.cmbVersion->setCurrentIndex(c.version);
    if (c.level >= 0) dialog.optQRErr.choose(c.level);
    if (c.mode >= 0) dialog.optQRMode.choose(c.mode);
    // The page switch is what makes the dialog work the limit out again.
    dialog.tabParts->setCurrentIndex(1);
    EXPECT_EQ(dialog.form().maxLength(u"txtData"_s), c.most);
  }
}

TEST_F(Bar2DDialogTest, DataMatrixSizesAndPdf417Modules) {
  Bar2DPartDialog dialog;
  dialog.Load(doc, -1);
  dialog.cmbBar2D->setCurrentIndex(Bar2DKind::kDataMatrixSquare);
  EXPECT_EQ(dialog.cmbSel->count(), 24);
  EXPECT_EQ(dialog.cmbSel->itemText(0), u"10  x  10"_s);
  EXPECT_EQ(dialog.cmbSel->itemText(23), u"144 x 144"_s);
  // Square DataMatrix has 24 sizes from 10 x 10 to 144 x 144 and starts at 18 x 18.
  EXPECT_EQ(dialog.cmbSel->currentText(), u"18  x  18"_s);
  EXPECT_TRUE(IsEnabledFlag(dialog.optSynbol[0]));
  // Kanji mode is hidden for DataMatrix.
  EXPECT_FALSE(IsShownFlag(dialog.optQRMode[Bar2DInputMode::kKanji]));

  // Rectangles have 6 sizes and no automatic choice, so size choice 1 is forced and the list
  // shows.
  dialog.cmbBar2D->setCurrentIndex(Bar2DKind::kDataMatrixRectangle);
  EXPECT_EQ(Items(dialog.cmbSel), (QStringList{u"8   x  18"_s, u"8   x  32"_s, u"12  x  26"_s, u"12  x  36"_s,
                                               u"16  x  36"_s, u"16  x  48"_s}));
  EXPECT_EQ(dialog.cmbSel->currentText(), u"8   x  32"_s);
  EXPECT_FALSE(IsEnabledFlag(dialog.optSynbol[0])) << "no automatic size";
  EXPECT_EQ(dialog.optSynbol.chosen(), 1);
  EXPECT_TRUE(IsShownFlag(dialog.cmbSel));

  // Checked before the switch, to show that PDF417 unchecks the quiet zone and hides it.
  dialog.chkQwzone->setChecked(true);
  dialog.cmbBar2D->setCurrentIndex(Bar2DKind::kPdf417);
  EXPECT_FALSE(dialog.chkQwzone->isChecked());
  EXPECT_FALSE(IsShownFlag(dialog.chkQwzone));
  EXPECT_TRUE(IsShownFlag(dialog.frPdf));
  EXPECT_FALSE(IsShownFlag(dialog.txtCellSize));
  dialog.txtPdfWidth->setText(u"5"_s);
  // A width of 5 shows 0.423 and the plural "dots".
  EXPECT_EQ(dialog.txtPdfHeight->text(), u"15"_s) << "rows three modules high";
  EXPECT_EQ(dialog.lblPdfWidth2->text(), u"0.423"_s);
  EXPECT_EQ(dialog.lblDot1->text(), u"dots"_s);
  dialog.txtPdfWidth->setText(u"0"_s);
  // On leaving, 0 is raised to 1, the height follows to 3 and the label turns singular.
  Leave(dialog.txtPdfWidth);
  EXPECT_EQ(dialog.txtPdfWidth->text(), u"1"_s);
  EXPECT_EQ(dialog.txtPdfHeight->text(), u"3"_s);
  EXPECT_EQ(dialog.lblDot1->text(), u"dot"_s);
  // Size choice 2 shows the second size box in place of the first.
  dialog.optPdfSize.choose(2);
  EXPECT_TRUE(IsShownFlag(dialog.txtPdfSize[1]));
  EXPECT_FALSE(IsShownFlag(dialog.txtPdfSize[0]));
}

// On leaving, each box is pulled into its range: cell size 1 to 177, with empty becoming 1; PDF417
// width up to 100 and height up to 300; the first size box 3 to 90 and the second 1 to 30.
TEST_F(Bar2DDialogTest, NumberBoxesStayWithinTheirLimitsWhenLeft) {
  struct Case {
    const char* box;
    QString typed;
    QString left;
  };
  const Case cases[] = {
      {"txtCellSize", u"0"_s, u"1"_s},         {"txtCellSize", u""_s, u"1"_s},        {"txtCellSize", u"200"_s, u"177"_s},
      {"txtCellSize", u"50"_s, u"50"_s},       {"txtPdfWidth", u"101"_s, u"100"_s},   {"txtPdfHeight", u"301"_s, u"300"_s},
      {"txtPdfSize(0)", u"2"_s, u"3"_s},       {"txtPdfSize(0)", u"91"_s, u"90"_s},   {"txtPdfSize(1)", u"0"_s, u"1"_s},
      {"txtPdfSize(1)", u"31"_s, u"30"_s},
  };
  Bar2DPartDialog dialog;
  dialog.Load(doc, -1);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.typed.toStdString());
    // The boxes are found by object name, so the size boxes answer to "txtPdfSize(0)" and
    // "txtPdfSize(1)".
    auto* box = dialog.findChild<QLineEdit*>(QString::fromLatin1(c.box));
    ASSERT_NE(box, nullptr);
    box->setText(c.typed);
    Leave(box);
    EXPECT_EQ(box->text(), c.left);
  }
  dialog.txtCellSize->setText(u"1"_s);
  // A cell of 1 shows 0.085 and the singular "dot".
  EXPECT_EQ(dialog.lblNarrow->text(), u"0.085"_s);
  EXPECT_EQ(dialog.lblDot->text(), u"dot"_s);
}

TEST_F(Bar2DDialogTest, DataPageFollowsTheKindAndTheCharacters) {
  struct Case {
    const char* name;
    int16_t kind;
    int mode;
    QString typed;
    QString kept;
    bool controlCodes;
    bool severalLines;
  };
  // The filter follows both kind and mode. QR alphanumeric drops "!" and lower case, while
  // DataMatrix alphanumeric keeps "!" and also offers control codes. Only text modes offer several
  // lines.
  const Case cases[] = {
      {"QR numeric", Bar2DKind::kQrModel2, Bar2DInputMode::kNumeric, u"12a3"_s, u"123"_s, false, false},
      {"QR alphanumeric", Bar2DKind::kQrModel2, Bar2DInputMode::kAlphanumeric, u"AB c$%!"_s, u"AB $%"_s, false, false},
      {"QR kanji", Bar2DKind::kQrModel2, Bar2DInputMode::kKanji, u"漢a字"_s, u"漢字"_s, false, false},
      {"QR text: what the code page holds", Bar2DKind::kQrModel2, Bar2DInputMode::kText, u"aé漢"_s, u"a漢"_s, true,
       true},
      {"DataMatrix numeric", Bar2DKind::kDataMatrixSquare, Bar2DInputMode::kNumeric, u"1a"_s, u"1"_s, false, false},
      {"DataMatrix alphanumeric", Bar2DKind::kDataMatrixSquare, Bar2DInputMode::kAlphanumeric, u"AB!c"_s, u"AB!"_s,
       true, false},
      {"PDF417 text", Bar2DKind::kPdf417, Bar2DInputMode::kText, u"Ab"_s, u"Ab"_s, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bar2DPartDialog dialog;
    dialog.Load(doc, -1);
    dialog.cmbBar2D->setCurrentIndex(c.kind);
    dialog.optQRMode.choose(c.mode);
    dialog.tabParts->setCurrentIndex(1);
    Type(dialog.txtData, c.typed);
    EXPECT_EQ(dialog.txtData->text(), c.kept);
    EXPECT_EQ(IsEnabledFlag(dialog.cmbCtrlIn), c.controlCodes);
    EXPECT_EQ(IsEnabledFlag(dialog.optData[1]), c.severalLines);
  }
  Bar2DPartDialog dialog;
  dialog.Load(doc, -1);
  dialog.optQRMode.choose(Bar2DInputMode::kText);
  dialog.tabParts->setCurrentIndex(1);
  Type(dialog.txtData, u"漢A"_s);
  // 3 is two bytes for the kanji and one for A.
  EXPECT_EQ(dialog.txtDataLen->text(), u"3"_s) << "bytes of the code page";
}

TEST_F(Bar2DDialogTest, EnterPressesOkAndLeavesTheDataAsTyped) {
  Bar2DPartDialog dialog;
  dialog.Load(doc, -1);
  dialog.show();
  dialog.tabParts->setCurrentIndex(1);
  // Spaces at both ends are typed to show that nothing trims them.
  Type(dialog.txtData, u" AB "_s);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, u"\r"_s);
  // Return in the data box presses OK, the default button, which stores the part.
  QCoreApplication::sendEvent(dialog.txtData, &enter);
  EXPECT_EQ(dialog.txtData->text(), u" AB "_s);
  ASSERT_EQ(CountParts(doc.partList()), 1) << "OK is the default button";
  EXPECT_EQ(doc.part(0).sBar2DData, u" AB "_s);
}

TEST_F(Bar2DDialogTest, SwitchesEmptyTheDataButNotTheJoinedData) {
  Bar2DPartDialog dialog;
  dialog.Load(doc, -1);
  dialog.txtData->setText(u"ABC"_s);
  // A new kind clears typed data.
  dialog.cmbBar2D->setCurrentIndex(Bar2DKind::kDataMatrixSquare);
  EXPECT_EQ(dialog.txtData->text(), QString()) << "a new kind";
  dialog.txtData->setText(u"ABC"_s);
  dialog.optQRMode.choose(Bar2DInputMode::kText);
  EXPECT_EQ(dialog.txtData->text(), QString()) << "new characters";

  // Linked data, once chosen, survives both switches that cleared typed data.
  dialog.optDataInput.choose(2);
  dialog.txtData->setText(u"JOINED"_s);
  dialog.cmbBar2D->setCurrentIndex(Bar2DKind::kPdf417);
  dialog.optQRMode.choose(Bar2DInputMode::kNumeric);
  EXPECT_EQ(dialog.txtData->text(), u"JOINED"_s);
}

}  // namespace
}  // namespace qlt::test
