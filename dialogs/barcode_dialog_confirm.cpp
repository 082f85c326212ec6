// OK of the barcode dialog: the fields are made ready, checked by input mode and bar type (the
// first failure shows its message and leaves the dialog open), and the part is stored as one
// undo step.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include "content/barcode_drawing.h"
#include "content/barcode_print_data.h"
#include "content/escape_notation.h"
#include "content/linked_data.h"
#include "core/bar_types.h"
#include "core/document_slots.h"
#include "core/messages.h"
#include "core/vb_number.h"
#include "dialogs/barcode_dialog.h"
#include "dialogs/barcode_layout.h"
#include "dialogs/common_transfer.h"
#include "dialogs/ok_checks.h"
#include "dialogs/numbering_frame.h"
#include "platform/message_box.h"
#include "symbology/barcode_data.h"
#include "symbology/barcode_dialog_transfer.h"
#include "symbology/databar_image.h"

namespace qlt {

namespace {

constexpr int kModeFixed = 0;
constexpr int kModeVariable = 1;
constexpr int kModeLink = 2;

enum Message : int16_t {
  kRssEncodingMessage = 5,
  kNoDataMessage = 100,
  kWrongDataMessage = 122,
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
  const auto stop = [this](int16_t message) {
    ShowMessage(message, kButtonsOk);
    FocusIfEnabled(txtData);
    return false;
  };
  // Code 128 and EAN128 follow their code set unless it is AUTO; CODE-93 and CODE-39 FULL
  // ASCII are always checked, from code set A.
  const bool code128 = BarTypeHas(type, BarCap::kCodeSets) && cmbCode->currentIndex() != CodeSet::kAuto;
  const bool fullAscii = BarTypeHas(type, BarCap::kFullAscii);
  if (code128 || fullAscii) {
    const int16_t result = CheckEscapeText(typed, fullAscii ? int16_t{0} : static_cast<int16_t>(cmbCode->currentIndex()),
                                           fullAscii ? int16_t{1} : int16_t{0});
    if (result == -1) return stop(kWrongDataMessage);
    // A check option of set C adds a digit: an odd number of typed digits is then complete.
    // Linked data is held to even digits whatever the option.
    if (result == -2 && (linked || cmbChkDejit->currentIndex() == 0)) return stop(kEvenDigitsMessage);
  }
  if (type == BarType::kItf) {
    const bool odd = typed.size() % 2 != 0;
    if (odd && optChkDeji.chosen() == 0) return stop(kEvenDigitsMessage);
    if (!odd && optChkDeji.chosen() == 1) return stop(kOddDigitsMessage);
  }
  if (type == BarType::kDataBarLimited && !typed.startsWith(u'0') && !typed.startsWith(u'1')) return stop(kLimitedFirstDigitMessage);
  if (BarTypeHas(type, BarCap::kDataBar)) {
    if (TestRssData(cmbBarType->currentText(), typed) != 0) return stop(kRssEncodingMessage);
    if (HasRssEscape(typed) != 0) return stop(kWrongDataMessage);
  }
  // Pasted data passes the same character checks as typed keys, where the escape check has not
  // judged every character already (it takes the escapes that typing cannot write).
  if (!linked && !code128 && !fullAscii) {
    for (int i = 0; i < typed.size(); ++i) {
      if (!dataKeyAccepted(typed[i], typed, i)) return stop(kWrongDataMessage);
    }
  }
  // A symbol is never stored that its data cannot make: JAN, EAN and UPC digit counts, the
  // type's characters, a check digit carried by the data.
  PartsRec trial = iPartsNum_ >= 0 ? Parts(DocNo, iPartsNum_) : BlankPartsRec;
  GetBarcodePartsFromDlg(*this, trial);
  if (!BarcodeDataEncodes(trial, PrepareBarcodeData(trial, typed))) return refuse(kWrongDataMessage, txtData);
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
      return CheckLinkTable(*this, linkTable_, PartKind::kBarcode);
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
  commit(partNo, false);
}

void BarcodePartDialog::storePart(int16_t partNo) {
  PartsRec& part = Parts(DocNo, partNo);
  part.iKind = PartKind::kBarcode;
  if (iPartsNum_ < 0) {
    part.iOrder = partNo;
  } else {
    part.sBarPicData.clear();  // the picture is made again at the next drawing
  }
  GetBarcodePartsFromDlg(*this, partNo);
  GetPartsPramFromDlg(form(), linkTable_, partNo);
}

}  // namespace qlt
