#pragma once
// The numbering panel (framNumbering) of the text, barcode and 2D-code dialogs: serial
// numbering on or off, its pattern (digits, letters, both, a custom alphabet), start position
// or the trailing run, digit count, repeat count, step and sign, maximum and reset value, and
// the skip characters (the custom alphabet for pattern 3). It only edits its controls; the
// transfer routines move the values and the confirmations check them.

#include <QGroupBox>
#include <array>
#include <cstdint>

#include "content/numbering_panel.h"
#include "dialogs/option_buttons.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace qlt {

class NumberingFrame : public QGroupBox, public NumberingPanel {
 public:
  explicit NumberingFrame(QWidget* parent);

  // Captions in Japanese (0) or English (any other value).
  void setCaptions(int16_t lang);

  // CheckNumPtn: the default maximum and reset value of the pattern and digit count.
  void CheckNumPtn() { SetNumDefaultRange(*this); }

  // Handlers, also what a click or change does.
  void numberingClicked();
  void patternChosen(int pattern);
  void startFromRightClicked();
  void lengthChanged();
  void skipTextChanged();
  void skipChosen();
  // Leaving the boxes.
  void numberBoxLeft(QLineEdit* box);
  void maxLeft();
  void resetLeft();

  // What the panel's key filters take: the maximum and reset boxes by pattern, the skip box.
  bool rangeKeyAccepted(QChar c) const;
  bool skipKeyAccepted() const;

  // NumberingPanel.
  QString lengthText() const override;
  int16_t pattern() const override;
  bool decimalInput() const override;
  QString skipText() const override;
  void setResetText(const QString& text) override;
  void setMaxText(const QString& text) override;
  void setRangeEnabled(bool enabled) override;

  QCheckBox* chkNubering;
  QGroupBox* framNumPtn;
  OptionArray optNumPtn;
  QCheckBox* chkInput;
  std::array<QLabel*, 2> lblStartFig;
  QLineEdit* txtStartFig;
  QCheckBox* chkNoStartFig;
  QLabel* Label1;
  QLineEdit* txtLength;
  QLabel* lblLength;
  QLabel* Label3;
  QLabel* lblBase;
  QLabel* Label2;
  QLineEdit* txtIdentical;
  QLabel* lblIdentical;
  QLabel* lblChVolume;
  QLineEdit* txtAddVal;
  QLabel* lblAddVal;
  OptionArray optAddVal;
  QLabel* Label5;
  QLineEdit* txtMaxNum;
  QLabel* Label6;
  QLineEdit* txtResetNum;
  QLabel* lblSkipStr;
  QLineEdit* txtSkipStr;
  QComboBox* cmbSkip;

 private:
  int16_t lang_ = 0;
};

}  // namespace qlt
