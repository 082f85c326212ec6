// The print-data page of the 2D-code dialog: the input mode, one or several lines of data, the
// control-code palette, the link-source switch and the renaming of a link source.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/document.h"
#include "core/messages.h"
#include "content/print_data_handover.h"
#include "core/print_data_change.h"
#include "dialogs/bar2d_dialog.h"
#include "dialogs/control_code_dialog.h"
#include "dialogs/nested_dialogs.h"
#include "dialogs/numbering_frame.h"
#include "platform/message_box.h"

namespace qlt {

namespace {

// Message number that linkSourceClicked shows when the link-source box is cleared on a part
// already in the document.
constexpr int16_t kReleaseLinkSourceMessage = 111;
// kOneLine and kSeveralLines are the indexes of the two line-mode options in optData and in
// optData's buttons.
constexpr int kOneLine = 0;
constexpr int kSeveralLines = 1;
// multiClicked takes the edited text back only when the editor has left this value in
// MultiLineWork.iOrder.
constexpr int16_t kEditorOk = 1;

}  // namespace

void Bar2DPartDialog::dataInputChosen(int mode) {
  const bool linked = mode == DataMode::kLinked;
  numbering->setVisible(!linked);
  link->setVisible(linked);
  chkByte->setVisible(mode == DataMode::kVariable);
  // Linked mode returns early, so the fixed or variable enabling below is never applied to it.
  // txtData is cleared because GetBar2DPartsFromDlg stores txtData as the link data in this mode.
  if (linked) {
    framData->setEnabled(false);
    txtComment->setEnabled(false);
    chkLinkSrc->setEnabled(false);
    link->cmbLinkName->setFocus();
    txtData->clear();
    return;
  }
  const bool fixed = mode == DataMode::kFixed;
  txtData->setEnabled(fixed);
  txtDataLen->setEnabled(!fixed);
  framInput->setEnabled(fixed);
  framData->setEnabled(true);
  txtComment->setEnabled(true);
  // Numbering and the link-source switch are offered only with one line of data.
  const bool oneLine = optData.chosen() == kOneLine;
  numbering->setEnabled(oneLine);
  chkLinkSrc->setEnabled(oneLine);
  (fixed ? txtData : txtComment)->setFocus();
}

void Bar2DPartDialog::lineModeChosen(int mode) {
  const bool oneLine = mode == kOneLine;
  cmbCtrlIn->setEnabled(oneLine);
  txtData->setEnabled(oneLine);
  cmdMulti->setEnabled(!oneLine);
  numbering->setEnabled(oneLine);
  chkLinkSrc->setEnabled(oneLine);
  // With several lines, numbering and link source are also unchecked, not just disabled, so
  // neither stays on.
  if (oneLine) return;
  numbering->chkNubering->setChecked(false);
  chkLinkSrc->setChecked(false);
}

void Bar2DPartDialog::multiClicked() {
  PartsRec& work = MultiLineWork;
  work.iMultiLine = 1;
  work.iRawText = 0;
  work.iKind = PartKind::kBar2D;
  // -1 can never equal kEditorOk, so an editor that leaves iOrder alone changes nothing.
  work.iOrder = -1;  // no part of the document: the dialog's own data
  work.sBar2DData = txtData->text();
  CurrentMultiLineEditor().showModalOn(document());
  if (MultiLineWork.iOrder == kEditorOk) txtData->setText(MultiLineWork.sBar2DData);
}

void Bar2DPartDialog::controlCodesClicked() {
  // Each code picked is appended as "@<code>"; for example, "AB" plus code "X" gives "AB@<X>".
  CurrentControlCodePalette().StartCtrlDisp(
      0, [this](const QString& code) { txtData->setText(txtData->text() + QStringLiteral("@<") + code + u'>'); });
}

void Bar2DPartDialog::linkSourceClicked() {
  const auto offerLinkAndLines = [this](bool offered) {
    optDataInput[DataMode::kLinked]->setEnabled(offered);
    optData[kSeveralLines]->setEnabled(offered);
  };
  if (chkLinkSrc->isChecked()) {
    offerLinkAndLines(false);
    return;
  }
  // Only a stored part (index 0 or above) asks first. Cancel puts the check back and leaves linked
  // mode and several lines disabled. OK marks the links for deletion. A new part re-offers both
  // options without asking.
  if (iPartsNum_ >= 0) {
    if (ShowMessage(kReleaseLinkSourceMessage, kButtonsOkCancel) != kAnswerOk) {
      chkLinkSrc->setChecked(true);
      return;
    }
    DeleteLinkedFlag = 1;
  }
  offerLinkAndLines(true);
}

int16_t Bar2DPartDialog::CheckLinkSourceRename() {
  return CheckLinkNameChange(document(), iPartsNum_, txtComment, chkLinkSrc->isChecked(), DeleteLinkedFlag, &confirmedRename_);
}

}  // namespace qlt
