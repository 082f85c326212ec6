/*
 * Base for the part dialogs that have a data page: it builds the two tabs, the data page's input
 * modes and shared controls, the data length row and the buttons, keeping each control in a member
 * pointer for the derived dialogs. Each check that fails shows a message, brings the data page
 * forward and focuses the box at fault. commit hands the storing of the part to storePart through
 * CommitDataPart. document() may be called only once doc_ is set.
 */
#include "dialogs/data_part_dialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <stdexcept>

#include "content/linked_data.h"
#include "core/document.h"
#include "core/document_printer.h"
#include "core/messages.h"
#include "core/parts_list.h"
#include "core/parts_rec.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/part_commit.h"
#include "platform/message_box.h"

namespace qlt {

namespace {

// Message numbers handed to ShowMessage by the checks below.
enum Message : int16_t {
  kNoNameMessage = 101,
  kSameNameMessage = 105,
  kWrongLinkSourceMessage = 107,
};

}  // namespace

DataPartDialog::DataPartDialog(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

bool DataPartDialog::linkModeChosen() const { return optDataInput.chosen() == DataMode::kLinked; }

QStringList DataPartDialog::partNumberEntries() const { return link->partNumberEntries(); }

std::array<QWidget*, 2> DataPartDialog::buildTabs(const QString& caption0, const QString& caption1) {
  tabParts = Named<QTabWidget>(this, "tabParts");
  // The pages are made without a parent; addTab gives them to tabParts.
  const std::array<QWidget*, 2> pages = {Named<QWidget>(nullptr, "tabPage(0)"), Named<QWidget>(nullptr, "tabPage(1)")};
  tabParts->addTab(pages[0], caption0);
  tabParts->addTab(pages[1], caption1);
  framBack = {Named<QFrame>(pages[0], "framBack(0)"), Named<QFrame>(pages[1], "framBack(1)")};
  return pages;
}

DataPageControls DataPartDialog::buildDataPage(int inputModes) {
  QFrame* dataFrame = framBack[1];
  framInputMethod = Named<QGroupBox>(dataFrame, "framInputMethod");
  optDataInput = OptionArray(QStringLiteral("optDataInput"), inputModes, framInputMethod);
  auto* modes = new QVBoxLayout(framInputMethod);
  for (int i = 0; i < optDataInput.size(); ++i) modes->addWidget(optDataInput[i]);

  // The shared builder places its controls around framInputMethod; its pointers are copied into
  // members, and the set is also returned.
  DataPageControls shared = BuildDataPageControls(dataFrame, framInputMethod);
  framLocation = shared.framLocation;
  lblLocation = shared.lblLocation;
  txtStartX = shared.txtStartX;
  txtStartY = shared.txtStartY;
  Label15 = shared.Label15;
  txtSizeX = shared.txtSizeX;
  txtSizeY = shared.txtSizeY;
  lblRotation = shared.lblRotation;
  cmbRotation = shared.cmbRotation;
  lblRotationUnit = shared.lblRotationUnit;
  lblComment = shared.lblComment;
  txtComment = shared.txtComment;
  lblComm = shared.lblComm;
  txtCom = shared.txtCom;
  chkLinkSrc = shared.chkLinkSrc;
  return shared;
}

void DataPartDialog::buildDataLength() {
  constexpr int kLengthChars = 4;
  lblDataLen = Named<QLabel>(framData, "lblDataLen");
  txtDataLen = Named<QLineEdit>(framData, "txtDataLen");
  SizeForCharacters(txtDataLen, kLengthChars);
  // Disabled, so the data length is shown but cannot be typed.
  txtDataLen->setEnabled(false);
  chkByte = Named<QCheckBox>(framData, "chkByte");
}

void DataPartDialog::buildButtons() {
  const DialogButtons buttons = BuildDialogButtons(this, tabParts);
  btnOK = buttons.btnOK;
  btnCancel = buttons.btnCancel;
  StatusBar1 = buttons.StatusBar1;
}

void DataPartDialog::showDataPage() { tabParts->setCurrentIndex(1); }

void DataPartDialog::showOnDataPage(QWidget* focus) {
  showDataPage();
  FocusIfEnabled(focus);
}

Document& DataPartDialog::document() const {
  // Throws std::logic_error while no document is set, where printerDpi gives 0 instead.
  if (doc_ == nullptr) throw std::logic_error("part dialog used before Load");
  return *doc_;
}

int DataPartDialog::printerDpi() const { return doc_ != nullptr ? DocumentPrinterDpi(*doc_) : 0; }

// Always false, so a check can end with return refuse(...).
bool DataPartDialog::refuse(int16_t message, QWidget* focus, const QString& detail) {
  ShowMessage(message, kButtonsOk, detail);
  showOnDataPage(focus);
  return false;
}

bool DataPartDialog::nameFree(int16_t partNo) {
  // The trimmed name must not be empty (message 101), and IsUniquePartsName must not return 0 for
  // it (message 105).
  const QString name = txtComment->text().trimmed();
  if (name.isEmpty()) return refuse(kNoNameMessage, txtComment);
  if (IsUniquePartsName(document(), partNo, name) == 0) return refuse(kSameNameMessage, txtComment);
  return true;
}

bool DataPartDialog::linkSourceFits(int16_t partNo) {
  // The name check runs first; a -1 from CheckLinkSrcValue for the data and name gives message 107
  // with the focus on the data box.
  if (!nameFree(partNo)) return false;
  if (CheckLinkSrcValue(document(), txtData->text(), txtComment->text()) == -1) return refuse(kWrongLinkSourceMessage, txtData);
  return true;
}

int16_t DataPartDialog::slotForOk() {
  const int16_t partNo = PartSlotForOk(document(), iPartsNum_);
  // A negative slot rejects the dialog and is still returned, so the caller must stop there.
  if (partNo < 0) reject();
  return partNo;
}

bool DataPartDialog::linkNameKept() {
  // Any result other than -1 lets the name stand; -1 returns to the data page with the name box
  // focused.
  if (CheckLinkNameChange(document(), iPartsNum_, txtComment, chkLinkSrc->isChecked(), DeleteLinkedFlag) != -1) return true;
  showOnDataPage(txtComment);
  return false;
}

void DataPartDialog::commit(int16_t partNo) {
  // The record for slot n, as CommitDataPart passes it, is stored through the storePart callback.
  CommitDataPart(*this, document(), partNo, iPartsNum_, DeleteLinkedFlag, chkLinkSrc->isChecked(),
                 [this](PartsRec& part, int16_t n) { storePart(part, n); });
}

}  // namespace qlt
