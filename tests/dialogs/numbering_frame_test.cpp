// The numbering panel: default ranges per pattern, the digit count, skip characters and base,
// the key filters, leaving the boxes, the start position and switching numbering on and off.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "dialogs/numbering_frame.h"
#include "dialogs/part_form.h"
#include "tests/dialogs/dialog_fixture.h"

namespace qlt::test {
namespace {

using namespace Qt::StringLiterals;

// Every test starts from the digits pattern, a digit count of 1 and numbering switched on.
class NumberingFrameTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    frame.setCaptions(0);
    frame.optNumPtn.choose(0);
    frame.txtLength->setText(QStringLiteral("1"));
    frame.chkNubering->setChecked(true);
  }
  NumberingFrame frame{nullptr};
};

// The maximum and reset value follow the digit count. Digits at 3 give 999 and 0, letters give ZZZ
// and A, and digits and letters give ZZZ and 0. The custom alphabet XYZ at 2 gives ZZ and X, from
// its last and first characters, with both boxes disabled. The length is cleared after each case
// so that the next setText is a change.
TEST_F(NumberingFrameTest, DefaultRangePerPattern) {
  struct Case {
    const char* name;
    int pattern;
    bool decimal;
    QString alphabet;
    QString length;
    QString maximum;
    QString reset;
    bool enabled;
  };
  const Case cases[] = {
      {"digits", 0, false, {}, u"3"_s, u"999"_s, u"0"_s, true},
      {"letters", 1, false, {}, u"3"_s, u"ZZZ"_s, u"A"_s, true},
      {"letters typed in decimal", 1, true, {}, u"3"_s, u"999"_s, u"0"_s, true},
      {"digits and letters", 2, false, {}, u"3"_s, u"ZZZ"_s, u"0"_s, true},
      {"custom alphabet", 3, false, u"XYZ"_s, u"2"_s, u"ZZ"_s, u"X"_s, false},
      {"empty custom alphabet", 3, false, {}, u"2"_s, {}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    frame.optNumPtn.choose(c.pattern);
    frame.chkInput->setChecked(c.decimal);
    frame.txtSkipStr->setText(c.alphabet);
    frame.txtLength->setText(c.length);
    EXPECT_EQ(frame.txtMaxNum->text(), c.maximum);
    EXPECT_EQ(frame.txtResetNum->text(), c.reset);
    EXPECT_EQ(IsEnabledFlag(frame.txtMaxNum), c.enabled);
    EXPECT_EQ(IsEnabledFlag(frame.txtResetNum), c.enabled);
    frame.txtLength->setText(QString());
  }
}

TEST_F(NumberingFrameTest, DigitCountBelowOneChangesNothingUntilLeft) {
  // 3 gives a maximum of 999. The 0 typed next leaves that range in place.
  frame.txtLength->setText(QStringLiteral("3"));
  frame.txtLength->setText(QStringLiteral("0"));
  EXPECT_EQ(frame.txtMaxNum->text(), QStringLiteral("999"));
  // 32767 is the default maxLength of QLineEdit, yet the digit count still stops a fourth 9.
  EXPECT_EQ(frame.txtMaxNum->maxLength(), 32767) << "the box's own limit is not used";
  frame.txtMaxNum->setCursorPosition(3);
  Type(frame.txtMaxNum, QStringLiteral("9"));
  EXPECT_EQ(frame.txtMaxNum->text(), QStringLiteral("999")) << "still three digits at most";
  // On leaving, a count below one becomes 1, and the range is rebuilt for one digit.
  Leave(frame.txtLength);
  EXPECT_EQ(frame.txtLength->text(), QStringLiteral("1"));
  EXPECT_EQ(frame.txtMaxNum->text(), QStringLiteral("9"));
  EXPECT_EQ(frame.txtResetNum->text(), QStringLiteral("0"));
}

TEST_F(NumberingFrameTest, SkipCharactersAndBase) {
  // Each index adds its digit once. Choosing 5 again adds nothing, so 5, 0, 5 and 9 give 509, and
  // 10 digits less 3 leaves base 7.
  frame.cmbSkip->setCurrentIndex(5);
  frame.cmbSkip->setCurrentIndex(0);
  frame.cmbSkip->setCurrentIndex(5);
  frame.cmbSkip->setCurrentIndex(9);
  EXPECT_EQ(frame.txtSkipStr->text(), QStringLiteral("509"));
  EXPECT_EQ(frame.lblBase->text(), QStringLiteral("7"));
  frame.txtSkipStr->setCursorPosition(3);
  Type(frame.txtSkipStr, QStringLiteral("7"));
  EXPECT_EQ(frame.txtSkipStr->text(), QStringLiteral("509")) << "typing is refused";
  frame.txtSkipStr->backspace();
  EXPECT_EQ(frame.txtSkipStr->text(), QStringLiteral("50"));

  frame.optNumPtn.choose(2);
  EXPECT_EQ(frame.txtSkipStr->text(), QString()) << "a new pattern starts without skip characters";
  frame.cmbSkip->setCurrentIndex(frame.cmbSkip->findText(QStringLiteral("O")));
  frame.cmbSkip->setCurrentIndex(frame.cmbSkip->findText(QStringLiteral("I")));
  EXPECT_EQ(frame.lblBase->text(), QStringLiteral("34"));

  // With the custom pattern the combo is hidden, the label changes and free typing is allowed.
  frame.optNumPtn.choose(3);
  EXPECT_FALSE(IsShownFlag(frame.cmbSkip));
  EXPECT_EQ(frame.lblSkipStr->text(), QStringLiteral("連番文字"));
  Type(frame.txtSkipStr, QStringLiteral("ab"));
  EXPECT_EQ(frame.txtSkipStr->text(), QStringLiteral("ab"));
}

// Switching to the digits pattern unchecks decimal input and disables it. The custom pattern keeps
// it checked but disables it.
TEST_F(NumberingFrameTest, PatternChangesOfDecimalInput) {
  frame.optNumPtn.choose(1);
  frame.chkInput->setChecked(true);
  frame.optNumPtn.choose(0);
  EXPECT_FALSE(frame.chkInput->isChecked());
  EXPECT_FALSE(IsEnabledFlag(frame.chkInput));
  frame.optNumPtn.choose(1);
  frame.chkInput->setChecked(true);
  frame.optNumPtn.choose(3);
  EXPECT_TRUE(frame.chkInput->isChecked());
  EXPECT_FALSE(IsEnabledFlag(frame.chkInput));
}

// Leaving an empty maximum gives 1 or Z, and leaving an empty reset value gives 0 or A.
TEST_F(NumberingFrameTest, RangeBoxesFollowThePattern) {
  struct Case {
    const char* name;
    int pattern;
    bool decimal;
    QString kept;     // of the keys 1, a, 2, B typed into the maximum
    QString maximum;  // an empty maximum left
    QString reset;    // an empty reset value left
  };
  const Case cases[] = {
      {"digits", 0, false, u"12"_s, u"1"_s, u"0"_s},
      {"letters", 1, false, u"B"_s, u"Z"_s, u"A"_s},
      {"letters typed in decimal", 1, true, u"12"_s, u"Z"_s, u"A"_s},
      {"digits and letters", 2, false, u"12B"_s, u"Z"_s, u"0"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    frame.optNumPtn.choose(c.pattern);
    frame.chkInput->setChecked(c.decimal);
    frame.txtLength->setText(QStringLiteral("5"));
    frame.txtMaxNum->clear();
    // The keys 1a2B are filtered per pattern: digits keep 12, letters keep only B, decimal input
    // keeps 12, and digits and letters keep 12B.
    Type(frame.txtMaxNum, u"1a2B"_s);
    EXPECT_EQ(frame.txtMaxNum->text(), c.kept);
    frame.txtMaxNum->clear();
    frame.txtResetNum->clear();
    Leave(frame.txtMaxNum);
    Leave(frame.txtResetNum);
    EXPECT_EQ(frame.txtMaxNum->text(), c.maximum);
    EXPECT_EQ(frame.txtResetNum->text(), c.reset);
  }
  frame.txtAddVal->clear();
  // Only the 0 of -0. is kept, and leaving turns an add value of 0 into 1.
  Type(frame.txtAddVal, QStringLiteral("-0."));
  EXPECT_EQ(frame.txtAddVal->text(), QStringLiteral("0"));
  Leave(frame.txtAddVal);
  EXPECT_EQ(frame.txtAddVal->text(), QStringLiteral("1"));
}

TEST_F(NumberingFrameTest, StartPositionAndSwitchingNumbering) {
  // Checking chkNoStartFig empties and disables the start box. Unchecking it refills the box with
  // 1.
  frame.chkNoStartFig->setChecked(true);
  EXPECT_EQ(frame.txtStartFig->text(), QString());
  EXPECT_FALSE(IsEnabledFlag(frame.txtStartFig));
  frame.chkNoStartFig->setChecked(false);
  EXPECT_EQ(frame.txtStartFig->text(), QStringLiteral("1"));
  frame.txtStartFig->setText(QStringLiteral("5"));
  frame.chkNubering->setChecked(false);
  EXPECT_FALSE(IsEnabledFlag(frame.txtMaxNum));
  frame.chkNubering->setChecked(true);
  EXPECT_EQ(frame.txtStartFig->text(), QStringLiteral("1")) << "switching on resets the start";

  // Unlike the plain pattern switch earlier, toggling numbering under the custom pattern
  // re-enables both the maximum and decimal input.
  frame.optNumPtn.choose(3);
  frame.chkNubering->setChecked(false);
  frame.chkNubering->setChecked(true);
  EXPECT_TRUE(IsEnabledFlag(frame.txtMaxNum));
  EXPECT_TRUE(IsEnabledFlag(frame.chkInput));
}

}  // namespace
}  // namespace qlt::test
