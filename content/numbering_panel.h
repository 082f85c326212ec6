#pragma once
// What the numbering routines use of the numbering panel of the text, barcode and 2D-code
// dialogs. The dialogs implement it; tests fake it.

#include <QString>
#include <cstdint>

namespace qlt {

class NumberingPanel {
 public:
  virtual ~NumberingPanel() = default;

  virtual QString lengthText() const = 0;  // txtLength
  virtual int16_t pattern() const = 0;     // the chosen optNumPtn: 0 digits, 1 letters, 2 both, 3 custom
  virtual bool decimalInput() const = 0;   // chkInput
  virtual QString skipText() const = 0;    // txtSkipStr: skip characters, or the custom alphabet

  virtual void setResetText(const QString& text) = 0;  // txtResetNum
  virtual void setMaxText(const QString& text) = 0;    // txtMaxNum
  virtual void setRangeEnabled(bool enabled) = 0;      // both boxes
};

// Fills the reset and maximum boxes with the defaults of the panel's pattern and length, and
// disables them for the custom alphabet.
void SetNumDefaultRange(NumberingPanel& panel);

}  // namespace qlt
