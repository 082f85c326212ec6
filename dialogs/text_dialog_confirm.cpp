// OK of the text dialog: the fields are made ready, checked in a fixed order (the first failure
// shows its message, selects the page of the field and leaves the dialog open), and the part
// is stored as one undo step.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

#include "content/dot_font.h"
#include "symbology/gs1/gs1_format.h"
#include "content/linked_data.h"
#include "core/document.h"
#include "core/fixed_text.h"
#include "core/messages.h"
#include "core/parts_list.h"
#include "core/vb_number.h"
#include "dialogs/common_transfer.h"
#include "dialogs/date_format_frame.h"
#include "dialogs/document_window.h"
#include "dialogs/ok_checks.h"
#include "dialogs/numbering_frame.h"
#include "dialogs/text_dialog.h"
#include "dialogs/text_transfer.h"
#include "platform/message_box.h"
#include "symbology/check_characters.h"

namespace qlt {

namespace {

// The values optDataInput.chosen() returns, one for each input-mode button.
constexpr int kModeFixed = 0;
constexpr int kModeVariable = 1;
constexpr int kModeLink = 2;
constexpr int kModeDate = 3;
constexpr int kModeSpecial = 4;

// Message numbers passed to ShowMessage, either directly or through refuse.
enum Message : int16_t {
  kNoDataMessage = 100,
  kNoNameMessage = 101,
  kSameNameMessage = 105,
  kDotFontCharMessage = 128,
  kCheckCharMessage = 129,
  kFillLengthMessage = 135,
  kAssistPartMessage = 201,
};

// Shows a message with only an OK button. Unlike refuse, it neither selects a page nor focuses a
// field.
void Tell(int16_t message) { ShowMessage(message, kButtonsOk); }

}  // namespace

// The handlers of the two start fields run first, so their values are settled before any check
// reads them. The numbering and link frames are then made ready for OK.
bool TextPartDialog::prepareFields() {
  startXLeft();
  startYLeft();
  return PrepareFieldsForOk(*numbering, *link);
}

// Runs only after checkByMode has passed in fixed mode, and only when it set fixedChecks.
bool TextPartDialog::checkFixedData() {
  const QString typed = txtData->text();
  const auto stopAtData = [this](int16_t message) { return refuse(message, txtData); };
  // On this failure only the data page is selected here; no message is shown by this function.
  if (!NumberingFitsData(*numbering, typed)) {
    showOnDataPage(txtData);
    return false;
  }
  if (iGaiji_ == TextFace::kDotFont && CheckDotFontText(typed) == -1) return stopAtData(kDotFontCharMessage);
  // On the assist face, the selected identifier row supplies the mask (column 1) and the length
  // (hidden column 3). Take a length of "14" with the automatic check digit ticked: the typed data
  // must then be 13 characters long, because 13 + 1 = 14. A length ending in V is variable, so the
  // length test is skipped.
  if (iGaiji_ == TextFace::kGs1Assist) {
    const int row = gridList->currentRow();
    const auto cell = [this, row](int column) {
      return gridList->item(row, column) != nullptr ? gridList->item(row, column)->text() : QString();
    };
    if (CheckAiFormat(typed, cell(1)) != 0) return false;
    if (!cell(3).endsWith(u'V')) {
      const int added = chkEanDejit->isChecked() ? 1 : 0;
      if (typed.size() + added != ToInt32(Val(cell(3)))) {
        Tell(kFillLengthMessage);
        return false;
      }
    }
  }
  // Index 0 of cmbChkDejit means no check character. Any other index is passed on as the check
  // method.
  if (cmbChkDejit->currentIndex() > 0 &&
      CheckBarChars(typed, static_cast<int16_t>(cmbChkDejit->currentIndex())) == -1) {
    return stopAtData(kCheckCharMessage);
  }
  return true;
}

// fixedChecks is set only in fixed mode. It tells okClicked that checkFixedData must still run.
bool TextPartDialog::checkByMode(int16_t partNo, bool& fixedChecks) {
  const QString name = txtComment->text().trimmed();
  const auto stopAtName = [this](int16_t message) { return refuse(message, txtComment); };
  const auto stopAtData = [this](int16_t message) { return refuse(message, txtData); };
  // lblLineD holds the line count. With two or more lines the data is held outside txtData, so an
  // empty box is accepted.
  const bool fewLines = Val(lblLineD->text()) < 2;
  fixedChecks = false;
  switch (optDataInput.chosen()) {
    case kModeFixed:
      if (txtData->text().isEmpty() && fewLines) return stopAtData(kNoDataMessage);
      if (chkLinkSrc->isChecked() && !linkSourceFits(partNo)) return false;
      fixedChecks = true;
      return true;
    case kModeVariable:
      return nameFree(partNo);
    case kModeLink:
      if (!LinkedDataJoined(txtData->text(), tabParts, *link)) return false;
      if (iGaiji_ == TextFace::kDotFont && CheckDotFontText(txtData->text()) == -1) {
        return stopAtData(kDotFontCharMessage);
      }
      return CheckLinkTable(document(), *this, linkTable_, PartKind::kText);
    case kModeDate:
      // A date format consisting only of an empty pair of quotes counts as no data.
      if (dateFormat->txtDate->text() == u"\"\"") {
        Tell(kNoDataMessage);
        return false;
      }
      if (chkLinkSrc->isChecked() && name.isEmpty()) {
        Tell(kNoNameMessage);
        showDataPage();
        return false;
      }
      // A date text that is a link source is found by its name like any other source.
      if (chkLinkSrc->isChecked() && IsUniquePartsName(document(), partNo, name) == 0) return stopAtName(kSameNameMessage);
      return true;
    case kModeSpecial:
      if (txtData->text().isEmpty() && fewLines) return stopAtData(kNoDataMessage);
      return true;
    // Any other mode passes without checks.
    default:
      return true;
  }
}

// The steps run in a fixed order, and each failure returns and leaves the dialog open. The steps
// are: prepare the fields, find a slot, keep the link name, run the mode checks, run the
// fixed-data checks, then commit.
void TextPartDialog::okClicked() {
  if (!prepareFields()) return;

  const int16_t partNo = slotForOk();
  if (partNo < 0 || !linkNameKept()) return;
  bool fixedChecks = false;
  if (!checkByMode(partNo, fixedChecks)) return;
  if (fixedChecks && !checkFixedData()) return;

  commit(partNo);
}

// iPartsNum_ below zero means a new part. Only a new part gets its iOrder from the slot and shows
// the assist-part message. An edited part keeps its order.
void TextPartDialog::storePart(PartsRec& part, int16_t partNo) {
  const bool newPart = iPartsNum_ < 0;
  part.iKind = PartKind::kText;
  if (iGaiji_ == TextFace::kDotFont) part.iDotFont = 1;
  // bGs1 must be set before GetTextPartsFromDlg, because that function stores the identifier
  // fields only when bGs1 is 1.
  if (iGaiji_ == TextFace::kGs1Assist) {
    part.bGs1 = 1;
    if (newPart) Tell(kAssistPartMessage);
  }
  part.iRedraw = 1;
  part.bSlantMode = 0;
  if (newPart) part.iOrder = partNo;
  const PartForm dialog = form();
  // This also rewrites the last-text-font record of the active document window, which the next new
  // text part starts from.
  GetTextPartsFromDlg(dialog, linkTable_, document(), part, ActiveDocumentWindow().dialogMemories().lastTextFont);
  GetPartsPramFromDlg(dialog, linkTable_, part);
  // The size is worked out only after every field of the part has been filled in.
  CalcPartsSize(part);
}

}  // namespace qlt
