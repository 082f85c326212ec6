// OK of the 2D-code dialog: the fields are made ready, the data is checked by input mode and
// test-encoded by the kind's encoder (the first failure shows its message on the data page and
// leaves the dialog open), and the part is stored as one undo step.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <utility>

#include "content/label_gs1_pairing.h"
#include "content/linked_data.h"
#include "core/document.h"
#include "core/fixed_text.h"
#include "core/messages.h"
#include "core/vb_number.h"
#include "dialogs/bar2d_dialog.h"
#include "dialogs/bar2d_transfer.h"
#include "dialogs/common_fields.h"
#include "dialogs/common_transfer.h"
#include "dialogs/numbering_frame.h"
#include "dialogs/ok_checks.h"
#include "platform/message_box.h"
#include "symbology/bar2d_descriptor.h"
#include "symbology/datamatrix/datamatrix_gs1_data.h"
#include "symbology/qr/qr_encoder.h"
#include "symbology/matrix_size_tests.h"
#include "symbology/removed_separators.h"
#include "symbology/symbol_data_bytes.h"

namespace qlt {

namespace {

enum Message : int16_t {
  kNoDataMessage = 100,
  kTooManyBytesMessage = 110,
  kWrongDataMessage = 122,
};

constexpr int kSizeFieldChars = 3;

}  // namespace

bool Bar2DPartDialog::gs1DataMatrix(const QString& text) const {
  return DataMatrixHoldsGs1(kind(), chkFunc->isChecked(), text);
}

bool Bar2DPartDialog::gs1DataTaken(const QString& elements, QWidget* focus) {
  if (!gs1DataMatrix(elements)) return true;
  if (const std::optional<Gs1Fault> fault = FindDataMatrixGs1Fault(elements)) {
    return refuse(kWrongDataMessage, focus, fault->reason);
  }
  // The label's pairing is judged with the elements as they stand, its separators removed.
  PartsRec trial = iPartsNum_ >= 0 ? std::as_const(document()).part(iPartsNum_) : BlankPartsRec;
  trial.iKind = PartKind::kBar2D;
  trial.iBar2DKind = kind();
  trial.iDmFunc = chkFunc->isChecked() ? int16_t{1} : int16_t{0};
  trial.iDataMode = DataMode::kFixed;
  WarnOfLabelGs1Pairing(std::as_const(document()).partList(), iPartsNum_, &trial, elements);
  return true;
}

bool Bar2DPartDialog::TestSymbolData(const QString& symbolData, bool gs1) const {
  const int16_t k = kind();
  if (Bar2DKindIs(k, Bar2DFamily::kDataMatrix)) {
    const QString size = cmbSel->currentText();
    const bool automatic = optSynbol.chosen() == 0;
    return TestMatrixSize(symbolData, automatic ? 0 : ToInt32(Val(size.left(kSizeFieldChars))),
                          automatic ? 0 : ToInt32(Val(size.right(kSizeFieldChars))), gs1) != 0;
  }
  if (Bar2DKindIs(k, Bar2DFamily::kPdf417)) {
    const int sizeMode = optPdfSize.chosen();
    const int16_t rows = sizeMode == 1 ? ToInt16(Val(txtPdfSize[0]->text())) : int16_t{0};
    const int16_t columns = sizeMode == 2 ? ToInt16(Val(txtPdfSize[1]->text())) : int16_t{0};
    return TestPdfSize(symbolData, FindBar2DKind(k)->truncated ? int16_t{1} : int16_t{0}, columns, rows,
                       static_cast<int16_t>(cmbPdfErr->currentIndex())) != 0;
  }
  // The QR kinds: the symbol is made at the chosen model and level, in the smallest version
  // that holds the data.
  const Bar2DDescriptor* qr = FindBar2DKind(k);
  const std::optional<QByteArray> bytes = SymbolDataBytes(symbolData);
  if (qr == nullptr || !qr->qrModel || !bytes) return false;
  const int level = optQRErr.chosen();
  QrRequest request;
  request.model = *qr->qrModel;
  request.errorLevel = static_cast<int16_t>(level >= 0 && level <= 2 ? level : 3);
  request.data = *bytes;
  request.byteData = optQRMode.chosen() == Bar2DInputMode::kText;
  return EncodeQr(request).status == kQrMade;
}

bool Bar2DPartDialog::checkByMode(int16_t partNo) {
  const int16_t k = kind();
  switch (optDataInput.chosen()) {
    case DataMode::kFixed:
      if (txtData->text().isEmpty()) return refuse(kNoDataMessage, txtData);
      if (chkLinkSrc->isChecked() && !linkSourceFits(partNo)) return false;
      if (!NumberingFitsData(*numbering, txtData->text())) {
        showOnDataPage(txtData);
        return false;
      }
      if (!gs1DataTaken(txtData->text(), txtData)) return false;
      return TestSymbolData(txtData->text(), gs1DataMatrix(txtData->text())) || refuse(kWrongDataMessage, txtData);
    case DataMode::kVariable:
      if (!nameFree(partNo)) return false;
      if (Val(txtDataLen->text()) == 0) txtDataLen->setText(QStringLiteral("1"));
      // QR codes hold what their version holds; the others are tried with as many digits.
      if (Bar2DKindIs(k, Bar2DFamily::kQr)) return true;
      if (Bar2DKindIs(k, Bar2DFamily::kDataMatrix)) {
        PartsRec sized;
        sized.iBar2DKind = k;
        const int most = FindBar2DKind(k)->maxDataLength(sized);
        if (Val(txtDataLen->text()) > most) txtDataLen->setText(QString::number(most));
      }
      return TestSymbolData(MakeZeroStr(ToInt16(Val(txtDataLen->text())))) || refuse(kTooManyBytesMessage, txtData);
    case DataMode::kLinked:
      if (!LinkedDataJoined(txtData->text(), tabParts, *link)) return false;
      if (!CheckLinkTable(document(), *this, linkTable_, PartKind::kBar2D)) return false;
      if (Bar2DKindIs(k, Bar2DFamily::kQr)) return true;
      {
        QWidget* focus = Bar2DKindIs(k, Bar2DFamily::kDataMatrix) ? txtComment : txtData;
        // GS1 element strings are judged as the symbol gets them, without the separators removed.
        const QString elements = RemoveDelChars(txtData->text(), removedKinds());
        if (!gs1DataTaken(elements, focus)) return false;
        const bool gs1 = gs1DataMatrix(elements);
        return TestSymbolData(gs1 ? elements : txtData->text(), gs1) || refuse(kWrongDataMessage, focus);
      }
    default:
      return true;
  }
}

void Bar2DPartDialog::okClicked() {
  ClampPositionField(txtStartX, Axis::kX);
  ClampPositionField(txtStartY, Axis::kY);
  // The number boxes of the symbol page as leaving them would leave them, also when OK is
  // pressed with the Enter key from one of them.
  for (const NumberLimits& limits : numberLimits()) holdWithinLimits(limits);
  if (!PrepareFieldsForOk(*numbering, *link)) return;
  const int16_t partNo = slotForOk();
  if (partNo < 0) return;
  if (CheckLinkSourceRename() == -1) {
    showOnDataPage(txtComment);
    return;
  }
  if (!checkByMode(partNo)) return;

  commit(partNo);
}

void Bar2DPartDialog::storePart(PartsRec& part, int16_t partNo) {
  part.iKind = PartKind::kBar2D;
  if (iPartsNum_ < 0) {
    part.iOrder = partNo;
  } else {
    part.sBar2DPicData.clear();  // the symbol is made again at the next drawing
  }
  const PartForm dialog = form();
  GetBar2DPartsFromDlg(dialog, part);
  GetPartsPramFromDlg(dialog, linkTable_, part);
}

}  // namespace qlt
