/*
 * The OK checks shared by the text, barcode and 2D-code dialogs read the numbering and link
 * panels, write their corrections back into the boxes, and report a failure with a message box, a
 * focus move and a false return. PrepareFieldsForOk floors the number boxes and then runs
 * PrepareNumberingRange itself. NumberingFitsData and LinkedDataJoined only check and change no
 * box.
 */
#include "dialogs/ok_checks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include "content/num_alphabets.h"
#include "content/numbering.h"
#include "core/fixed_text.h"
#include "core/messages.h"
#include "core/vb_number.h"
#include "dialogs/link_frame.h"
#include "dialogs/numbering_frame.h"
#include "platform/message_box.h"

namespace qlt {

namespace {

constexpr int16_t kCustomPattern = 3;
constexpr int16_t kWrongCounterMessage = 103;
constexpr int16_t kMaximumSkipMessage = 130;
constexpr int16_t kResetSkipMessage = 131;
constexpr int16_t kNoLinkSourceMessage = 104;
constexpr int16_t kWrongCopyLengthMessage = 137;

// Shows the message with an OK button only. The focus moves only when the box is enabled, because
// a disabled box cannot take it. Returning false lets each caller stop with a single `return
// StopAt(...)`.
bool StopAt(QLineEdit* box, int16_t message) {
  ShowMessage(message, kButtonsOk);
  if (box->isEnabled()) box->setFocus();
  return false;
}

}  // namespace

bool PrepareFieldsForOk(NumberingFrame& numbering, LinkFrame& link) {
  for (QLineEdit* box : {numbering.txtStartFig, numbering.txtLength, numbering.txtIdentical, link.txtLinkStart,
                         link.txtLinkLength, numbering.txtAddVal}) {
    // For example "0" or "-3" becomes "1". This runs before the range step, so the step box
    // already holds at least 1 when it is compared with the range.
    if (Val(box->text()) < 1) box->setText(QStringLiteral("1"));
  }
  return PrepareNumberingRange(numbering);
}

bool PrepareNumberingRange(NumberingFrame& numbering) {
  // The defaults are filled in before the early return below, so an empty box gets them even with
  // numbering off or the custom pattern chosen.
  if (numbering.txtResetNum->text().isEmpty() || numbering.txtMaxNum->text().isEmpty()) numbering.CheckNumPtn();
  if (!numbering.chkNubering->isChecked() || numbering.pattern() == kCustomPattern) return true;

  // A negative pattern is read as pattern 0 before the range values are converted.
  const auto pattern = static_cast<int16_t>(qMax<int16_t>(numbering.pattern(), 0));
  const QString skip = numbering.txtSkipStr->text();
  const NumAlphabets alphabets = MakeNumAlphabets(skip);
  const int b = static_cast<int>(skip.size());
  const double maximum = NumTextToValue(numbering.txtMaxNum->text(), pattern, b, alphabets);
  double reset = NumTextToValue(numbering.txtResetNum->text(), pattern, b, alphabets);
  // The reset box gets "A" for pattern 1 and "0" for the other patterns. The local reset becomes 0
  // so the step cap below uses the whole maximum. Example: maximum 99 and reset 120 give a reset
  // of "0" and a step capped at 99.
  if (maximum < reset) {
    numbering.txtResetNum->setText(pattern == 1 ? QStringLiteral("A") : QStringLiteral("0"));
    reset = 0;
  }
  // Example: maximum 50, reset 10 and step 60 make the step box show 40.
  if (Val(numbering.txtAddVal->text()) > maximum - reset) numbering.txtAddVal->setText(FormatGeneral(maximum - reset));
  // The skip-character checks come after the corrections, so a false return still leaves the
  // corrected boxes in place.
  if (HasAnyChar(skip, numbering.txtMaxNum->text()) != 0) return StopAt(numbering.txtMaxNum, kMaximumSkipMessage);
  if (HasAnyChar(skip, numbering.txtResetNum->text()) != 0) return StopAt(numbering.txtResetNum, kResetSkipMessage);
  return true;
}

bool NumberingFitsData(const NumberingFrame& numbering, const QString& data) {
  if (!numbering.chkNubering->isChecked()) return true;
  // Any pattern outside 0 to 2 is checked as the custom pattern 3.
  const int16_t pattern = numbering.pattern() >= 0 && numbering.pattern() <= 2 ? numbering.pattern() : kCustomPattern;
  const QString skip = numbering.txtSkipStr->text();
  const int16_t decimal = numbering.chkInput->isChecked() ? int16_t{1} : int16_t{0};
  // With chkNoStartFig checked, the start comes from the data itself through GetNumStartPos;
  // otherwise it is the number typed in txtStartFig.
  const int16_t start = numbering.chkNoStartFig->isChecked() ? GetNumStartPos(pattern, data, decimal, skip)
                                                              : ToInt16(Val(numbering.txtStartFig->text()));
  // A nonzero result from CheckNumberingPram means the data fits the settings.
  if (CheckNumberingPram(pattern, data, start, ToInt16(Val(numbering.txtLength->text())), decimal,
                         numbering.txtMaxNum->text(), numbering.txtResetNum->text(), skip, skip) != 0) {
    return true;
  }
  ShowMessage(kWrongCounterMessage, kButtonsOk);
  return false;
}

bool LinkedDataJoined(const QString& data, QTabWidget* pages, LinkFrame& link) {
  // Data made only of whitespace counts as joining nothing.
  if (!data.trimmed().isEmpty()) return true;
  ShowMessage(link.optLinkCopy[0]->isChecked() ? kNoLinkSourceMessage : kWrongCopyLengthMessage, kButtonsOk);
  pages->setCurrentIndex(1);
  // select() runs the tab's handler even when row 0 is already selected, so the row's controls are
  // shown before the focus moves.
  link.TabLink->select(0);
  if (link.cmbLinkName->isEnabled()) link.cmbLinkName->setFocus();
  return false;
}

}  // namespace qlt
