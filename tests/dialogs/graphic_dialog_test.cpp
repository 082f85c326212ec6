// The line dialog and the box and circle dialog on a 300-dpi printer: the limits of the width
// and the radius in dots, millimetres and inches, rounded corners, the width's unit switch, OK
// as one undo step and Cancel as none, and the line's free end point.

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "core/startup_defaults.h"
#include "core/units.h"
#include "dialogs/colour_label.h"
#include "dialogs/colour_picker.h"
#include "dialogs/draw_dialog.h"
#include "dialogs/line_dialog.h"
#include "dialogs/part_dialogs.h"
#include "tests/dialogs/part_dialog_fixture.h"

namespace qlt::test {
namespace {

using namespace Qt::StringLiterals;

using GraphicDialogTest = PartDialogFixture;

// Values for the global UnitFlag: the user's unit is either millimetres or inches.
constexpr int16_t kMillimetres = 0;
constexpr int16_t kInches = 1;
// Indices for optUnit: choice 0 shows the width in dots, choice 1 in the unit chosen by UnitFlag.
constexpr int kDots = 0;
constexpr int kUnit = 1;

// Each case sets the unit, types a value, then takes the focus away. The box must then hold the
// value clamped to its range. With the cases below: width 1 to 999 dots, 0.1 to 60 mm, 0.001 to 2
// inches; radius 1 to 300 mm, 0.001 to 2 inches.
TEST_F(GraphicDialogTest, WidthAndRadiusStayWithinTheirLimits) {
  const int16_t box = AppendPart(doc, MakePart(PartKind::kBox, u"BOX"_s, 0, 100, 100, 2000, 2000));
  const int16_t line = AppendPart(doc, MakePart(PartKind::kLine, u"LINE"_s, 1, 100, 100, 2000, 0));
  // typed is what goes into the box named by box; left is what the box must show after it loses
  // the focus.
  struct Case {
    const char* name;
    int16_t part;
    int16_t unitFlag;
    int widthUnit;
    const char* box;
    QString typed;
    QString left;
  };
  // An empty or unreadable entry, such as "1.2.3" or a lone ".", falls back to the minimum. A
  // value inside the range, such as 2.5 dots or 0.05 mm, is kept as typed.
  const Case cases[] = {
      {"dots: 0", box, kMillimetres, kDots, "txtDrawWidth", u"0"_s, u"1"_s},
      {"dots: 1500", box, kMillimetres, kDots, "txtDrawWidth", u"1500"_s, u"999"_s},
      {"dots: 2.5 stays", box, kMillimetres, kDots, "txtDrawWidth", u"2.5"_s, u"2.5"_s},
      {"dots: empty", box, kMillimetres, kDots, "txtDrawWidth", u""_s, u"1"_s},
      {"dots: two points", line, kMillimetres, kDots, "txtDrawWidth", u"1.2.3"_s, u"1"_s},
      {"mm: 0", box, kMillimetres, kUnit, "txtDrawWidth", u"0"_s, u"0.1"_s},
      {"mm: 75", line, kMillimetres, kUnit, "txtDrawWidth", u"75"_s, u"60"_s},
      {"mm: 0.05 stays", box, kMillimetres, kUnit, "txtDrawWidth", u"0.05"_s, u"0.05"_s},
      {"mm: a lone point", box, kMillimetres, kUnit, "txtDrawWidth", u"."_s, u"0.1"_s},
      {"inch: 0", line, kInches, kUnit, "txtDrawWidth", u"0"_s, u"0.001"_s},
      {"inch: 3", box, kInches, kUnit, "txtDrawWidth", u"3"_s, u"2"_s},
      {"radius mm: 0.5", box, kMillimetres, kDots, "txtRound", u"0.5"_s, u"1"_s},
      {"radius mm: 400", box, kMillimetres, kDots, "txtRound", u"400"_s, u"300"_s},
      {"radius mm: empty", box, kMillimetres, kDots, "txtRound", u""_s, u"1"_s},
      {"radius inch: 0", box, kInches, kDots, "txtRound", u"0"_s, u"0.001"_s},
      {"radius inch: 2.5", box, kInches, kDots, "txtRound", u"2.5"_s, u"2"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // UnitFlag is set before the dialog is built and loaded, so the dialog reads the unit for this
    // case.
    UnitFlag = c.unitFlag;
    std::unique_ptr<GraphicPartDialog> dialog;
    // A line part needs LinePartDialog; a box uses DrawPartDialog. Both are driven through the
    // shared GraphicPartDialog base.
    if (c.part == line) {
      dialog = std::make_unique<LinePartDialog>();
    } else {
      dialog = std::make_unique<DrawPartDialog>();
    }
    dialog->Load(doc, c.part);
    // The unit is chosen before typing, so the typed value is read in that unit.
    dialog->optUnit.choose(c.widthUnit);
    auto* field = dialog->findChild<QLineEdit*>(QString::fromLatin1(c.box));
    ASSERT_NE(field, nullptr);
    field->setText(c.typed);
    // The clamp happens when the box loses the focus, so the text is set first and the focus taken
    // away afterwards.
    Leave(field);
    EXPECT_EQ(field->text(), c.left);
  }
}

// A 3 x 5 mm box given a 2 mm corner radius must grow to at least twice the radius in each
// direction.
TEST_F(GraphicDialogTest, ARoundedBoxGrowsToTwiceItsRadius) {
  const float mm = MmToTwips(1.0f);
  const int16_t n = AppendPart(doc, MakePart(PartKind::kBox, u"BOX"_s, 0, 100, 100, 3 * mm, 5 * mm));
  DrawPartDialog dialog;
  dialog.Load(doc, n);
  EXPECT_EQ(dialog.txtSizeX->text(), u"3.00"_s);
  // A box with no stored radius offers 1 mm in the radius box.
  EXPECT_EQ(dialog.txtRound->text(), u"1.000"_s) << "no radius yet: one millimetre";
  dialog.chkRound->setChecked(true);
  dialog.txtRound->setText(u"2"_s);
  Leave(dialog.txtRound);
  // With a 2 mm radius, 3 mm is less than 4 mm, so the width box becomes 4. The height, 5 mm, is
  // already at least 4 mm.
  EXPECT_EQ(dialog.txtSizeX->text(), u"4"_s);
  EXPECT_EQ(dialog.txtSizeY->text(), u"5.00"_s) << "tall enough already";
  // The width is set back to 3 just before OK. The stored width is still 4 mm, so OK applies the
  // two-radius minimum again.
  dialog.txtSizeX->setText(u"3"_s);
  dialog.okClicked();
  const PartsRec& box = doc.part(n);
  EXPECT_EQ(box.iRound, 1);
  EXPECT_NEAR(box.dSize_W, 4 * mm, 0.01);
  EXPECT_NEAR(box.dRound, 2 * mm, 0.01);
}

// On a 300-dpi printer, 1.000 mm is 11.81 dots, shown as 12. Switching back turns 12 dots into
// 12/300 inch = 1.016 mm. The box shows that with three decimals and the line with two (1.02). For
// inches, 0.04 inch is exactly 12 dots.
TEST_F(GraphicDialogTest, WidthSwitchesBetweenDotsAndTheUnit) {
  struct Case {
    const char* name;
    int16_t kind;
    int16_t unitFlag;
    QString inUnit;
    QString inDots;
    QString back;
  };
  const Case cases[] = {
      {"box, millimetres", PartKind::kBox, kMillimetres, u"1.000"_s, u"12"_s, u"1.016"_s},
      {"line, millimetres", PartKind::kLine, kMillimetres, u"1.000"_s, u"12"_s, u"1.02"_s},
      {"line, inches", PartKind::kLine, kInches, u"0.04"_s, u"12"_s, u"0.04"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Parts are cleared each round, so the new part is the only one and n refers to it.
    ClearAllParts(doc);
    UnitFlag = c.unitFlag;
    const int16_t n = AppendPart(doc, MakePart(c.kind, u"P"_s, 0, 100, 100, 1000, 1000));
    std::unique_ptr<GraphicPartDialog> dialog;
    if (c.kind == PartKind::kLine) {
      dialog = std::make_unique<LinePartDialog>();
    } else {
      dialog = std::make_unique<DrawPartDialog>();
    }
    dialog->Load(doc, n);
    dialog->optUnit.choose(kUnit);
    // lblDrawWidth, which echoes the width in the unit, is hidden while the width is already shown
    // in the unit.
    EXPECT_FALSE(IsShownFlag(dialog->lblDrawWidth));
    dialog->txtDrawWidth->setText(c.inUnit);
    dialog->optUnit.choose(kDots);
    EXPECT_EQ(dialog->txtDrawWidth->text(), c.inDots);
    EXPECT_TRUE(IsShownFlag(dialog->lblDrawWidth));
    // In dots, the label shows the same width in the user's unit, with three decimals.
    EXPECT_EQ(dialog->lblDrawWidth->text(), c.unitFlag == kMillimetres ? u"1.016"_s : u"0.040"_s);
    dialog->optUnit.choose(kUnit);
    EXPECT_EQ(dialog->txtDrawWidth->text(), c.back);
    // The second unit button carries the name of the user's unit.
    EXPECT_EQ(dialog->optUnit[1]->text(), c.unitFlag == kMillimetres ? u" mm "_s : u"inch"_s);
  }
}

// Ticking rounded corners on a box shows the radius controls and hides the fill controls.
// Unticking it restores them. A circle never offers rounded corners.
TEST_F(GraphicDialogTest, RoundedCornersTakeThePlaceOfTheFill) {
  const int16_t box = AppendPart(doc, MakePart(PartKind::kBox, u"BOX"_s));
  const int16_t circle = AppendPart(doc, MakePart(PartKind::kCircle, u"CIRCLE"_s, 1));
  DrawPartDialog boxDialog;
  boxDialog.Load(doc, box);
  EXPECT_TRUE(IsShownFlag(boxDialog.chkRound));
  EXPECT_FALSE(IsShownFlag(boxDialog.txtRound));
  boxDialog.optBackMode.choose(1);
  boxDialog.chkRound->setChecked(true);
  EXPECT_TRUE(IsShownFlag(boxDialog.txtRound));
  EXPECT_TRUE(IsShownFlag(boxDialog.lblRound));
  EXPECT_FALSE(IsShownFlag(boxDialog.framDrawMode));
  EXPECT_FALSE(IsShownFlag(boxDialog.lblFillColor));
  // Hiding the fill frame does not reset its choice, so the back mode picked before the tick
  // survives.
  EXPECT_EQ(boxDialog.optBackMode.chosen(), 1) << "the back mode keeps its value while hidden";
  boxDialog.chkRound->setChecked(false);
  EXPECT_TRUE(IsShownFlag(boxDialog.framDrawMode));
  EXPECT_TRUE(IsShownFlag(boxDialog.Picture2));
  EXPECT_FALSE(IsShownFlag(boxDialog.txtRound));

  DrawPartDialog circleDialog;
  circleDialog.Load(doc, circle);
  EXPECT_FALSE(IsShownFlag(circleDialog.chkRound));
  EXPECT_FALSE(IsShownFlag(circleDialog.txtRound));
  EXPECT_TRUE(IsShownFlag(circleDialog.framDrawMode));
  // For the circle, picking colour 3 sets the fill label's colour to ColorPalette[2] and picking 5
  // sets ColorPalette[4], one entry below the number picked.
  circleDialog.Picture2->pick(3);
  EXPECT_EQ(circleDialog.lblFillColor->foreColour(), ColorPalette[2]);
  circleDialog.Picture1->pick(5);
  EXPECT_EQ(circleDialog.lblLineColor->foreColour(), ColorPalette[4]);
}

// Both rounds run the dialog through StartPartsDisp with a script in place of a shown dialog. The
// runner scopes end before the checks, so the previous modal runner is back in place when they
// run.
TEST_F(GraphicDialogTest, OkIsOneUndoStepAndCancelNone) {
  const int16_t n = AppendPart(doc, MakePart(PartKind::kBox, u"BOX"_s, 0, 100, 100, 1000, 1000));
  const PartsRec before = doc.part(n);
  // Parts added while the document was built already drew on the window. Clearing the calls leaves
  // only what the dialog causes.
  window.calls.clear();  // what building the document drew
  {
    ScriptedRunner<DrawPartDialog> runner([](DrawPartDialog& dialog) {
      dialog.optBackMode.choose(2);
      dialog.btnCancel->click();
    });
    // StartPartsDisp still reports true after Cancel. The document and the window are checked for
    // no change instead.
    ASSERT_TRUE(StartPartsDisp(window, n));
  }
  EXPECT_TRUE(doc.part(n) == before);
  EXPECT_TRUE(window.calls.empty()) << "Cancel draws nothing";
  {
    ScriptedRunner<DrawPartDialog> runner([](DrawPartDialog& dialog) {
      dialog.optBackMode.choose(2);
      dialog.txtDrawWidth->setText(u"3"_s);
      dialog.okClicked();
    });
    ASSERT_TRUE(StartPartsDisp(window, n));
  }
  EXPECT_EQ(doc.part(n).iBackMode, 2);
  // The width typed as 3 is stored as 3 because the dialog opens with the width in dots here.
  EXPECT_EQ(doc.part(n).dLineWidth, 3);
  // After OK the edited part is marked as selected with -1.
  EXPECT_EQ(doc.selectFlag()[static_cast<std::size_t>(n)], -1);
  // The box's old place is painted white before the edit, its new place after it.
  EXPECT_EQ(window.calls, (std::vector<std::string>{"ClearSelection -1", "RedrawBackModeParts", "EraseMarkedParts BF",
                                                    "EraseMarkedParts BF", "RedrawAfterEdit"}));
  // A single undo restores both the back mode and the width, so OK recorded them as one step.
  history.undo();
  EXPECT_EQ(doc.part(n).iBackMode, 0);
  EXPECT_EQ(doc.part(n).dLineWidth, 0);
}

// The line dialog shows the end point, not the size, in txtDrawSizeX and txtDrawSizeY. For a line
// starting at (20, 20) mm with width 10 mm, that is 30.00.
TEST_F(GraphicDialogTest, ALineEndsAnywhereOnTheCanvas) {
  const float mm = MmToTwips(1.0f);
  const int16_t n = AppendPart(doc, MakePart(PartKind::kLine, u"LINE"_s, 0, 20 * mm, 20 * mm, 10 * mm, 0));
  window.canvas = {14400, 14400};
  LinePartDialog dialog;
  dialog.Load(doc, n);
  const CloseCounter closes(dialog);
  EXPECT_EQ(dialog.txtDrawSizeX->text(), u"30.00"_s);
  dialog.txtDrawSizeX->setText(u"5"_s);
  dialog.txtDrawSizeY->setText(u"300"_s);
  Leave(dialog.txtDrawSizeY);
  // 300 mm is held to 251.46 mm, which is 14256 of the canvas's 14400 twips.
  EXPECT_EQ(dialog.txtDrawSizeY->text(), u"251.46"_s) << "an end point is held on the canvas too";
  dialog.txtDrawSizeY->setText(u"10"_s);
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(&dialog, &escape);
  // Escape does not close the line dialog; Cancel does, as the second dialog shows.
  EXPECT_EQ(closes.count, 0) << "Escape leaves the line dialog open";
  dialog.okClicked();
  const PartsRec& line = doc.part(n);
  // End point (5, 10) mm with start (20, 20) mm gives a width of 5 − 20 = −15 mm and a height of
  // 10 − 20 = −10 mm. The signs carry the direction.
  EXPECT_NEAR(line.dSize_W, -15 * mm, 0.01) << "an end left of the start";
  EXPECT_NEAR(line.dSize_H, -10 * mm, 0.01) << "an end above the start";

  LinePartDialog again;
  again.Load(doc, n);
  const CloseCounter cancelled(again);
  again.btnCancel->click();
  EXPECT_EQ(cancelled.count, 1);
}

}  // namespace
}  // namespace qlt::test
