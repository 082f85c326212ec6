/*
 * Copies the page record into the set-up dialog's controls and back. Showing goes through the
 * dialog's choose methods for printer, paper, orientation and model, so their handlers run in
 * order and may rewrite the record while it is being read. Storing first bounds the entries, then
 * overwrites a copy of the current record from the controls and sets it back whole. One helper
 * reads the paper and size entries, both for storing and for checking a typed user paper size
 * without changing the document.
 */
#include "print/widgets/page_info_transfer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <algorithm>

#include "core/document.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "core/page_values_check.h"
#include "core/printer_query.h"
#include "core/user_paper_bounds.h"
#include "core/vb_number.h"
#include "core/widgets/control_routines.h"
#include "platform/paper_numbers.h"
#include "print/widgets/page_setup_dialog.h"
#include "print/page_setup_values.h"

namespace qlt {

namespace {

// Setting a box that changes it runs its handler.
void ShowCheck(QCheckBox* box, int value) {
  // Only 0 and 1 are shown; any other value leaves the box as it stands.
  if (value == 0 || value == 1) box->setChecked(value == 1);
}

uint8_t CheckValue(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

void ShowSlider(QSlider* slider, int value) {
  // A position out of range is skipped rather than clamped, so the slider keeps its value.
  if (value >= slider->minimum() && value <= slider->maximum()) slider->setValue(value);
}

// The paper, the label size and the user paper size the entries hold, into `page`: what the user
// size of the record is made of. Without a chosen paper the record keeps its own.
void TakeTypedPaper(const PageSetupDialog& dialog, PageInfo& page) {
  const PageSetupControls& c = dialog.controls();
  const int row = c.CoPaper->currentIndex();
  if (row >= 0 && row < kPaperTableEntries) {
    page.iPaperNo = dialog.papers()[row].number;
    page.sPaperName = c.CoPaper->currentText();
  }
  page.lLabelSize_W = LengthTwips(c.txtLWidth->text(), UnitFlag);
  page.lLabelSize_H = LengthTwips(c.txtLHeight->text(), UnitFlag);
  page.bPaperSize = CheckValue(c.chkPaperSize);
  page.lUserPaper_W = LengthTwips(c.txtPWidth->text(), UnitFlag);
  page.lUserPaper_H = LengthTwips(c.txtPHeight->text(), UnitFlag);
}

// The first of the paper list's `rows` rows of paper number `number`; -1 when none is.
int FindPaperRow(const PaperTable& papers, int rows, int16_t number) {
  // Stops at the table's size even when the list holds more entries, so papers is never read past
  // kPaperTableEntries.
  for (int row = 0; row < rows && row < kPaperTableEntries; ++row) {
    if (papers[row].number == number) return row;
  }
  return -1;
}

}  // namespace

void ShowPageInfo(PageSetupDialog& dialog, const Document& doc) {
  const PageSetupControls& c = dialog.controls();
  // Read field by field: the handlers of the printer and paper may change the record.
  const PageInfo& page = doc.pageInfo();

  for (QLabel* unit : c.lblUnit) unit->setText(UnitCaption(UnitFlag));

  // An unknown printer name leaves the list's current printer chosen.
  const int printer = FindListIndex(c.cmbPrinter, page.sPriName.text());
  if (printer >= 0) dialog.choosePrinterEntry(printer);

  // The record's paper, or the same medium under the printer's own number.
  const int16_t paperNo = page.iPaperNo;
  // When the printer offers no other number, the record's own number is tried twice; the first row
  // found is chosen.
  const int16_t offered = OfferedPaper(dialog.printer().deviceName, paperNo).value_or(paperNo);
  for (const int16_t wanted : {paperNo, offered}) {
    const int row = FindPaperRow(dialog.papers(), c.CoPaper->count(), wanted);
    if (row < 0) continue;
    dialog.choosePaperEntry(row);
    break;
  }
  // When no paper is shown, the first row is chosen whenever the list has rows.
  if (c.CoPaper->currentText().isEmpty() && c.CoPaper->count() > 0) dialog.choosePaperEntry(0);

  c.txtLaNum_P->setText(QString::number(page.iLaNum_P));
  c.txtLaNum_L->setText(QString::number(page.iLaNum_L));
  c.txtLWidth->setText(LengthText(page.lLabelSize_W, UnitFlag));
  c.txtLHeight->setText(LengthText(page.lLabelSize_H, UnitFlag));

  // Record orientation 1 is the first radio button (portrait) and 2 is the second.
  if (page.iOrientation == 1 || page.iOrientation == 2) dialog.chooseOrientation(page.iOrientation - 1);

  c.txtPoTop->setText(LengthText(page.lPosition_T, UnitFlag));
  c.txtPoLeft->setText(LengthText(page.lPosition_L, UnitFlag));
  c.txtPoTBSpace->setText(LengthText(page.lPosiSpace_TB, UnitFlag));
  c.txtPoLRSpace->setText(LengthText(page.lPosiSpace_LR, UnitFlag));

  ShowCheck(c.optReversal, page.iReversal);
  ShowCheck(c.chkJobChk, page.bJobChk);
  c.txtJobCnt->setText(JobLimitText(page.bJobCnt));
  ShowCheck(c.chkOfflineChk, page.bOfflineChk);

  // Switching the functions on turns every item on; the record's items follow.
  ShowCheck(c.chkFunction, page.bFunction);
  // A model number beyond the list leaves the model choice unchanged.
  if (page.bFunctionNo < c.cmbFunction->count()) dialog.chooseModel(page.bFunctionNo);
  ShowCheck(c.chkLabelPitch, page.bLabelPitch);
  ShowCheck(c.chkPrintSpeed, page.bPrintSpeed);
  ShowCheck(c.chkPrintDensity, page.bPrintDensity);
  ShowCheck(c.chkPeelPosi, page.bPeelPosi);

  c.txtLPitch->setText(LengthText(page.iLabelPitch, UnitFlag));
  ShowSlider(c.sldSpeed, page.iPrintSpeed);
  ShowSlider(c.sldDensity, page.iPrintDensity);
  ShowSlider(c.sldPeelPosi, page.iPeelPosi);

  ShowCheck(c.chkPaperSize, page.bPaperSize);
  c.txtPWidth->setText(LengthText(page.lUserPaper_W, UnitFlag));
  c.txtPHeight->setText(LengthText(page.lUserPaper_H, UnitFlag));
}

void StorePageInfo(PageSetupDialog& dialog, Document& doc) {
  // Bounded first, so that every value fits its field.
  CheckPageValues(dialog);
  const PageSetupControls& c = dialog.controls();
  // Fields with no control here keep the record's values, and the document takes the whole record
  // at the end.
  PageInfo page = doc.pageInfo();

  page.sPriName = c.cmbPrinter->currentText();
  // The port comes from the status label, which printerChosen fills.
  page.sPortName = c.lblStatus->text();
  page.iDPI = PrinterDpi(dialog.printer().deviceName);
  TakeTypedPaper(dialog, page);
  page.iLaNum_P = CountValue(c.txtLaNum_P->text());
  page.iLaNum_L = CountValue(c.txtLaNum_L->text());
  // The printer takes the label size before its page size is read just below, so the paper size
  // stored for the user-defined paper follows the label.
  if (page.iPaperNo == kUserPaperNumber) dialog.sizeUserPaper(page.lLabelSize_W, page.lLabelSize_H);
  const QSizeF paper = PrinterPageSize(dialog.printer());
  page.lPaperSize_W = ToInt32(paper.width());
  page.lPaperSize_H = ToInt32(paper.height());
  // A checked first radio button stores 1 and anything else stores 2, the mapping ShowPageInfo
  // reads back.
  page.iOrientation = c.OpOrientation[0]->isChecked() ? 1 : 2;
  page.lPosition_T = LengthTwips(c.txtPoTop->text(), UnitFlag);
  page.lPosition_L = LengthTwips(c.txtPoLeft->text(), UnitFlag);
  page.lPosiSpace_TB = LengthTwips(c.txtPoTBSpace->text(), UnitFlag);
  page.lPosiSpace_LR = LengthTwips(c.txtPoLRSpace->text(), UnitFlag);
  page.iReversal = CheckValue(c.optReversal);
  page.bJobChk = CheckValue(c.chkJobChk);
  page.bJobCnt = JobLimitValue(c.txtJobCnt->text());
  page.bOfflineChk = CheckValue(c.chkOfflineChk);
  page.bFunction = CheckValue(c.chkFunction);
  // With no model chosen (-1), 0 is stored.
  page.bFunctionNo = static_cast<uint8_t>(std::max(0, c.cmbFunction->currentIndex()));
  page.bLabelPitch = CheckValue(c.chkLabelPitch);
  page.bPrintSpeed = CheckValue(c.chkPrintSpeed);
  page.bPrintDensity = CheckValue(c.chkPrintDensity);
  page.bPeelPosi = CheckValue(c.chkPeelPosi);
  page.iLabelPitch = PitchTwips(c.txtLPitch->text(), UnitFlag);
  page.iPrintSpeed = static_cast<int16_t>(c.sldSpeed->value());
  page.iPrintDensity = static_cast<int16_t>(c.sldDensity->value());
  page.iPeelPosi = static_cast<int16_t>(c.sldPeelPosi->value());
  doc.setPageInfo(page);
}

std::optional<QString> TypedUserPaperRefusal(const PageSetupDialog& dialog, const Document& doc) {
  // Works on a copy, so the check leaves the document's record unchanged.
  PageInfo page = doc.pageInfo();
  TakeTypedPaper(dialog, page);
  if (UserPaperWithinBounds(page)) return std::nullopt;
  return UserPaperRefusalText(page, LangFlag);
}



}  // namespace qlt
