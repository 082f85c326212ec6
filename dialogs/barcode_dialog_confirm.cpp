// OK of the barcode dialog: the fields are made ready, checked by input mode and bar type (the
// first failure shows its message and leaves the dialog open), and the part is stored as one
// undo step.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <utility>

#include "content/barcode_data_faults.h"
#include "content/label_gs1_pairing.h"
#include "content/linked_data.h"
#include "symbology/bar_type_descriptor.h"
#include "core/document.h"
#include "core/messages.h"
#include "core/vb_number.h"
#include "dialogs/barcode_dialog.h"
#include "dialogs/barcode_layout.h"
#include "dialogs/common_transfer.h"
#include "dialogs/document_window.h"
#include "dialogs/ok_checks.h"
#include "dialogs/numbering_frame.h"
#include "platform/message_box.h"
#include "symbology/barcode_dialog_transfer.h"

namespace qlt {

namespace {

constexpr int kModeFixed = 0;
constexpr int kModeVariable = 1;
constexpr int kModeLink = 2;

enum Message : int16_t {
  kNoDataMessage = 100,
  kEvenDigitsMessage = 123,
  kOddDigitsMessage = 126,
  kLimitedFirstDigitMessage = 138,
};

}  // namespace

bool BarcodePartDialog::prepareFields() {
  startXLeft();
  startYLeft();
  return PrepareFieldsForOk(*numbering, *link);
}

bool BarcodePartDialog::checkSymbolData(bool linked) {
  const QString typed = txtData->text();
  const int16_t type = chosenBarType();
  const BarTypeLayout& layout = LayoutOfBarType(type);
  if (layout.digitPairs) {
    const bool odd = typed.size() % 2 != 0;
    if (odd && optChkDeji.chosen() == 0) return refuse(kEvenDigitsMessage, txtData);
    if (!odd && optChkDeji.chosen() == 1) return refuse(kOddDigitsMessage, txtData);
  }
  if (layout.leadingZeroOrOne && !typed.startsWith(u'0') && !typed.startsWith(u'1')) {
    return refuse(kLimitedFirstDigitMessage, txtData);
  }
  // The data is judged as the part would draw it: its type, code set, check option, composite
  // choice and numbering as the dialog sets them.
  PartsRec trial = iPartsNum_ >= 0 ? std::as_const(document()).part(iPartsNum_) : BlankPartsRec;
  GetBarcodePartsFromDlg(*this, trial, ActiveDocumentWindow().dialogMemories().barFontSetting);
  trial.iNumbering = numbering->chkNubering->isChecked() ? int16_t{1} : int16_t{0};
  // Linked data is held to pairs of digits in code set C whatever digit the check option adds.
  const SetCCheckDigit checkDigit = linked ? SetCCheckDigit::kNotCounted : SetCCheckDigit::kCompletesPairs;
  if (const std::optional<BarDataFault> fault = FindBarDataFault(trial, typed, checkDigit)) {
    return refuse(fault->message, txtData, fault->reason);
  }
  // A new part's record is a barcode's only once it is stored.
  trial.iKind = PartKind::kBarcode;
  WarnOfLabelGs1Pairing(std::as_const(document()).partList(), iPartsNum_, &trial, typed);
  return true;
}

bool BarcodePartDialog::checkByMode(int16_t partNo) {
  switch (optDataInput.chosen()) {
    case kModeFixed:
      if (txtData->text().isEmpty()) return refuse(kNoDataMessage, txtData);
      if (!checkSymbolData(false)) return false;
      if (chkLinkSrc->isChecked() && !linkSourceFits(partNo)) return false;
      if (!NumberingFitsData(*numbering, txtData->text())) {
        showOnDataPage(txtData);
        return false;
      }
      return true;
    case kModeVariable:
      if (!nameFree(partNo)) return false;
      if (Val(txtDataLen->text()) == 0) txtDataLen->setText(QStringLiteral("1"));
      return true;
    case kModeLink:
      if (!LinkedDataJoined(txtData->text(), tabParts, *link)) return false;
      if (!checkSymbolData(true)) return false;
      return CheckLinkTable(document(), *this, linkTable_, PartKind::kBarcode);
    default:
      return true;
  }
}

void BarcodePartDialog::okClicked() {
  if (!prepareFields()) return;
  const int16_t partNo = slotForOk();
  if (partNo < 0 || !linkNameKept()) return;
  if (!checkByMode(partNo)) return;

  for (QLineEdit* box : {txtNarrow, txtGap}) {
    if (Val(box->text()) < 1) box->setText(QStringLiteral("1"));
  }
  if (BarTypeHas(chosenBarType(), BarCap::kDataBar)) CheckRssSize();
  commit(partNo);
}

void BarcodePartDialog::storePart(PartsRec& part, int16_t partNo) {
  part.iKind = PartKind::kBarcode;
  if (iPartsNum_ < 0) {
    part.iOrder = partNo;
  } else {
    part.sBarPicData.clear();  // the picture is made again at the next drawing
  }
  GetBarcodePartsFromDlg(*this, part, ActiveDocumentWindow().dialogMemories().barFontSetting);
  GetPartsPramFromDlg(form(), linkTable_, part);
}

}  // namespace qlt
