/*
 * Builds the counter settings group of a part dialog and keeps its controls consistent with one
 * another. Ticking the counter box hands enabling to SetNumberingEnabled on the form that holds
 * the frame. Choosing a pattern refills the skip list, sets the base label and the decimal-input
 * box, and clears the skip text. The key filters and leave handlers keep each box within its
 * pattern's characters and give empty or too-small values a default. Several handlers end in
 * CheckNumPtn, and the getters and setters at the end let the form read and fill the range boxes.
 */
#include "dialogs/numbering_frame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "content/num_alphabets.h"
#include "core/key_filters.h"
#include "core/vb_number.h"
#include "dialogs/common_transfer.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/field_filter.h"
#include "dialogs/part_form.h"

namespace qlt {

namespace {

// The largest number of characters each box takes; NumberBox also sizes the box to this count.
constexpr int kStartFigureChars = 3;
constexpr int kLengthChars = 1;
constexpr int kIdenticalChars = 3;
constexpr int kStepChars = 4;
constexpr int kRangeChars = 9;
constexpr int kSkipChars = 36;
// Index of the fourth pattern option, captioned Custom; it uses its own counter characters instead
// of the skip list.
constexpr int16_t kCustomPattern = 3;
constexpr int kRowSpacing = 3;  // pixels between the rows of settings

// A box that takes digits only, at most `characters` of them, and selects its text on focus.
QLineEdit* NumberBox(QWidget* parent, const char* name, int characters) {
  auto* box = Named<QLineEdit>(parent, name);
  Filter(box).setMaxLength(characters);
  Filter(box).setCharTest(NumericKeys(0));
  SelectOnFocus(box);
  SizeForCharacters(box, characters);
  return box;
}

}  // namespace

NumberingFrame::NumberingFrame(QWidget* parent) : QGroupBox(parent) {
  setObjectName(QStringLiteral("framNumbering"));
  chkNubering = Named<QCheckBox>(this, "chkNubering");
  framNumPtn = Named<QGroupBox>(this, "framNumPtn");
  optNumPtn = OptionArray(QStringLiteral("optNumPtn"), 4, framNumPtn);
  chkInput = Named<QCheckBox>(this, "chkInput");
  lblStartFig = {Named<QLabel>(this, "lblStartFig(0)"), Named<QLabel>(this, "lblStartFig(1)")};
  txtStartFig = NumberBox(this, "txtStartFig", kStartFigureChars);
  chkNoStartFig = Named<QCheckBox>(this, "chkNoStartFig");
  Label1 = Named<QLabel>(this, "Label1");
  txtLength = NumberBox(this, "txtLength", kLengthChars);
  lblLength = Named<QLabel>(this, "lblLength");
  Label3 = Named<QLabel>(this, "Label3");
  lblBase = Named<QLabel>(this, "lblBase");
  // Sunken panel at least wide enough for three zeros plus 8 pixels, so a two-digit base never
  // resizes it.
  lblBase->setFrameShape(QFrame::Panel);
  lblBase->setFrameShadow(QFrame::Sunken);
  lblBase->setMinimumWidth(lblBase->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 8);
  Label2 = Named<QLabel>(this, "Label2");
  txtIdentical = NumberBox(this, "txtIdentical", kIdenticalChars);
  lblIdentical = Named<QLabel>(this, "lblIdentical");
  lblChVolume = Named<QLabel>(this, "lblChVolume");
  txtAddVal = NumberBox(this, "txtAddVal", kStepChars);
  lblAddVal = Named<QLabel>(this, "lblAddVal");
  optAddVal = OptionArray(QStringLiteral("optAddVal"), 2, this);
  optAddVal[0]->setText(QStringLiteral("+"));
  optAddVal[1]->setText(QStringLiteral("-"));
  Label5 = Named<QLabel>(this, "Label5");
  txtMaxNum = Named<QLineEdit>(this, "txtMaxNum");
  Label6 = Named<QLabel>(this, "Label6");
  txtResetNum = Named<QLineEdit>(this, "txtResetNum");
  lblSkipStr = Named<QLabel>(this, "lblSkipStr");
  txtSkipStr = Named<QLineEdit>(this, "txtSkipStr");
  cmbSkip = Named<QComboBox>(this, "cmbSkip");

  // The maximum and reset boxes take at most 9 characters; the keys they accept follow the pattern
  // in rangeKeyAccepted.
  for (QLineEdit* box : {txtMaxNum, txtResetNum}) {
    Filter(box).setMaxLength(kRangeChars);
    Filter(box).setCharTest([this](QChar c, const QString&, int) { return rangeKeyAccepted(c); });
    SelectOnFocus(box);
  }
  Filter(txtSkipStr).setMaxLength(kSkipChars);
  // Characters are typed into the skip box only in the custom pattern; other patterns fill it from
  // cmbSkip.
  Filter(txtSkipStr).setCharTest([this](QChar, const QString&, int) { return skipKeyAccepted(); });

  auto* patterns = new QHBoxLayout(framNumPtn);
  for (int i = 0; i < optNumPtn.size(); ++i) patterns->addWidget(optNumPtn[i]);

  // Two settings a row where they are short, so that the dialogs holding the frame fit a screen
  // of 1000 pixels at 150 %.
  auto* grid = new QGridLayout(this);
  grid->setVerticalSpacing(kRowSpacing);
  grid->addWidget(chkNubering, 0, 0, 1, 3);
  grid->addWidget(chkInput, 0, 3, 1, 3);
  grid->addWidget(framNumPtn, 1, 0, 1, 6);
  grid->addWidget(lblStartFig[0], 2, 0);
  grid->addWidget(txtStartFig, 2, 1);
  grid->addWidget(lblStartFig[1], 2, 2);
  grid->addWidget(Label2, 2, 3);
  grid->addWidget(txtIdentical, 2, 4);
  grid->addWidget(lblIdentical, 2, 5);
  grid->addWidget(chkNoStartFig, 3, 0, 1, 6);
  grid->addWidget(Label1, 4, 0);
  grid->addWidget(txtLength, 4, 1);
  grid->addWidget(lblLength, 4, 2);
  grid->addWidget(Label3, 4, 3);
  grid->addWidget(lblBase, 4, 4);
  grid->addWidget(lblChVolume, 5, 0);
  grid->addWidget(txtAddVal, 5, 1);
  grid->addWidget(lblAddVal, 5, 2);
  grid->addWidget(optAddVal[0], 5, 3);
  grid->addWidget(optAddVal[1], 5, 4);
  grid->addWidget(Label5, 6, 0);
  grid->addWidget(txtMaxNum, 6, 1, 1, 2);
  grid->addWidget(Label6, 6, 3);
  grid->addWidget(txtResetNum, 6, 4, 1, 2);
  grid->addWidget(lblSkipStr, 7, 0);
  grid->addWidget(txtSkipStr, 7, 1, 1, 4);
  grid->addWidget(cmbSkip, 7, 5);
  grid->setColumnStretch(5, 1);

  // The controls wait for numbering to be switched on.
  for (QWidget* control : std::initializer_list<QWidget*>{framNumPtn, chkInput, txtStartFig, chkNoStartFig, txtLength,
                                                           txtIdentical, txtAddVal, optAddVal[0], optAddVal[1],
                                                           txtMaxNum, txtResetNum, txtSkipStr, cmbSkip}) {
    // numberingClicked enables them once the counter box is ticked.
    control->setEnabled(false);
  }
  // Counting upward is the default step direction.
  optAddVal[0]->setChecked(true);

  connect(chkNubering, &QCheckBox::toggled, this, [this] { numberingClicked(); });
  optNumPtn.onChosen([this](int pattern) { patternChosen(pattern); });
  connect(chkInput, &QCheckBox::toggled, this, [this] { CheckNumPtn(); });
  connect(chkNoStartFig, &QCheckBox::toggled, this, [this] { startFromRightClicked(); });
  connect(txtLength, &QLineEdit::textChanged, this, [this] { lengthChanged(); });
  connect(txtSkipStr, &QLineEdit::textChanged, this, [this] { skipTextChanged(); });
  connect(cmbSkip, &QComboBox::currentIndexChanged, this, [this] { skipChosen(); });
  for (QLineEdit* box : {txtStartFig, txtLength, txtIdentical, txtAddVal}) {
    // OnFocus with no entry action: only leaving the box runs the handler, which raises a value
    // below 1 to 1.
    OnFocus(box, {}, [this, box] { numberBoxLeft(box); });
  }
  OnFocus(txtMaxNum, {}, [this] { maxLeft(); });
  OnFocus(txtResetNum, {}, [this] { resetLeft(); });
}

void NumberingFrame::setCaptions(int16_t lang) {
  lang_ = lang;
  const auto caption = [lang](const char* ja, const char16_t* en) { return CaptionText(lang, ja, en); };
  setTitle(caption("連番設定", u"Counter Parameters"));
  chkNubering->setText(caption("連番使用する", u"Counter"));
  framNumPtn->setTitle(caption("連番方法", u"Counter Mode"));
  optNumPtn[0]->setText(caption("数字", u"Numeric"));
  optNumPtn[1]->setText(caption("英字", u"Alpha"));
  optNumPtn[2]->setText(caption("英数字", u"Alphanumeric"));
  optNumPtn[3]->setText(caption("カスタム", u"Custom"));
  lblStartFig[0]->setText(caption("連番開始桁", u"Start Figure"));
  lblStartFig[1]->setText(caption("桁目から", u""));
  Label1->setText(caption("連番する桁数", u"Length"));
  lblLength->setText(caption("桁", u""));
  Label2->setText(caption("連番する枚数", u"Identical"));
  lblIdentical->setText(caption("枚ごと", u""));
  lblChVolume->setText(caption("変化量", u"Step by"));
  lblAddVal->setText(caption("ずつ変化", u""));
  lblSkipStr->setText(caption("連番にしない文字", u"Skip Characters"));
  chkInput->setText(caption("印字データを10進数で入力", u"Input Decimal Data"));
  Label3->setText(caption("Base（進数）", u"Base"));
  chkNoStartFig->setText(
      caption("右端から数えて連番可能な位置を連番開始桁にする", u"Set the 1st possible figure from the right as the start figure"));
  Label5->setText(caption("連番の最大値", u"Maximum"));
  Label6->setText(caption("連番のリセット値", u"Reset value"));
}

void NumberingFrame::numberingClicked() {
  // SetNumberingEnabled takes -1 for on and 0 for off.
  SetNumberingEnabled(PartForm(*this), chkNubering->isChecked() ? int16_t{-1} : int16_t{0});
}

void NumberingFrame::patternChosen(int pattern) {
  const bool japanese = lang_ == 0;
  // The custom pattern keeps the skip list as it is; the other patterns refill it for their own
  // characters.
  if (pattern != kCustomPattern) SetNumPtnList(cmbSkip, static_cast<int16_t>(pattern));
  // Decimal input is offered only for the alpha and alphanumeric patterns (1 and 2), and is
  // unticked for numeric.
  if (pattern == 0) chkInput->setChecked(false);
  chkInput->setEnabled(pattern == 1 || pattern == 2);
  // Base per pattern: 10 digits, 26 letters, 36 letters and digits, none shown for custom.
  static const std::array<QString, 4> kBases = {QStringLiteral("10"), QStringLiteral("26"), QStringLiteral("36"),
                                                QString()};
  lblBase->setText(kBases.at(static_cast<std::size_t>(pattern)));
  txtSkipStr->setEnabled(pattern == kCustomPattern);
  cmbSkip->setVisible(pattern != kCustomPattern);
  if (pattern == kCustomPattern) {
    lblSkipStr->setText(japanese ? QStringLiteral("連番文字") : QStringLiteral("Counter Char"));
  } else {
    lblSkipStr->setText(japanese ? QStringLiteral("連番にしない文字") : QStringLiteral("Skip Char"));
  }
  // Skip characters chosen for one pattern never carry over to another.
  txtSkipStr->clear();
  CheckNumPtn();
}

void NumberingFrame::startFromRightClicked() {
  const bool fromRight = chkNoStartFig->isChecked();
  for (QWidget* control : std::initializer_list<QWidget*>{txtStartFig, lblStartFig[0], lblStartFig[1]}) {
    control->setEnabled(!fromRight);
  }
  // Counting from the right empties the start figure; unticking puts back figure 1.
  txtStartFig->setText(fromRight ? QString() : QStringLiteral("1"));
}

void NumberingFrame::lengthChanged() {
  const int length = ToInt32(Val(txtLength->text()));
  // Empty or zero text gives a value below 1 and leaves the range limits alone; a length of 4 lets
  // the maximum and reset boxes take at most 4 characters.
  if (length < 1) return;
  Filter(txtMaxNum).setMaxLength(length);
  Filter(txtResetNum).setMaxLength(length);
  CheckNumPtn();
}

void NumberingFrame::skipTextChanged() {
  const int16_t chosen = pattern();
  if (chosen == kCustomPattern) {
    CheckNumPtn();
  } else if (chosen >= 0) {
    // NumBase gives the base from the pattern and the number of skip characters; a negative
    // pattern, meaning none chosen, leaves the label as it is.
    lblBase->setText(QString::number(NumBase(chosen, static_cast<int>(txtSkipStr->text().size()))));
  }
}

void NumberingFrame::skipChosen() {
  const QString character = cmbSkip->currentText();
  // Picking a character adds it to the skip text once; the empty entry and repeats are ignored.
  if (!character.isEmpty() && !txtSkipStr->text().contains(character)) {
    txtSkipStr->setText(txtSkipStr->text() + character);
  }
}

void NumberingFrame::numberBoxLeft(QLineEdit* box) {
  // Empty text gives a value below 1, so a left box is never empty.
  if (Val(box->text()) < 1) box->setText(QStringLiteral("1"));
}

void NumberingFrame::maxLeft() {
  // A numeric maximum below 1 becomes 1; for letter patterns, only an empty maximum is filled,
  // with Z.
  if (pattern() == 0) {
    if (Val(txtMaxNum->text()) < 1) txtMaxNum->setText(QStringLiteral("1"));
  } else if (txtMaxNum->text().isEmpty()) {
    txtMaxNum->setText(QStringLiteral("Z"));
  }
}

void NumberingFrame::resetLeft() {
  // An empty reset value becomes A for the alpha pattern and 0 for the others.
  if (txtResetNum->text().isEmpty()) txtResetNum->setText(pattern() == 1 ? QStringLiteral("A") : QStringLiteral("0"));
}

bool NumberingFrame::rangeKeyAccepted(QChar c) const {
  // Characters beyond ASCII are refused before the key routines see them.
  if (c.unicode() > 0x7F) return false;
  auto key = static_cast<int16_t>(c.unicode());
  // Decimal input or the numeric pattern admits digits; alpha admits letters; every other pattern
  // admits both. Each key routine sets the key to 0 to refuse it.
  if (chkInput->isChecked() || pattern() == 0) {
    KeyNumeric(key, 0);
  } else if (pattern() == 1) {
    KeyAlpha(key);
  } else {
    KeyAlphaNumeric(key);
  }
  return key != 0;
}

bool NumberingFrame::skipKeyAccepted() const { return pattern() == kCustomPattern; }

QString NumberingFrame::lengthText() const { return txtLength->text(); }

// The index of the chosen option, cast to 16 bits; skipTextChanged treats a negative value as no
// pattern chosen.
int16_t NumberingFrame::pattern() const { return static_cast<int16_t>(optNumPtn.chosen()); }

bool NumberingFrame::decimalInput() const { return chkInput->isChecked(); }

QString NumberingFrame::skipText() const { return txtSkipStr->text(); }

void NumberingFrame::setResetText(const QString& text) { txtResetNum->setText(text); }

void NumberingFrame::setMaxText(const QString& text) { txtMaxNum->setText(text); }

// Enables or disables only the maximum and reset boxes, leaving their labels and contents
// untouched.
void NumberingFrame::setRangeEnabled(bool enabled) {
  txtMaxNum->setEnabled(enabled);
  txtResetNum->setEnabled(enabled);
}

}  // namespace qlt
