#pragma once
// What the text, barcode and 2D-code dialogs have alike: the part they edit and its link table,
// the two tabs, the controls of the data page every one of them has (the input modes, the
// position frame, the name, comment and link-source switch, the numbering and link panels), OK,
// Cancel and the status bar, and the steps of OK they take alike.

#include <QDialog>
#include <array>
#include <cstdint>

#include "content/link_table.h"
#include "core/parts_rec.h"
#include "dialogs/link_frame.h"
#include "dialogs/option_buttons.h"
#include "dialogs/part_dialog_frames.h"
#include "dialogs/part_form.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;

namespace qlt {

class Document;
class NumberingFrame;

class DataPartDialog : public QDialog, public LinkFrameHost {
 public:
  PartForm form() { return PartForm(*this); }
  int16_t iPartsNum() const { return iPartsNum_; }
  // The document the dialog was loaded from, which OK stores into; std::logic_error before a
  // Load.
  Document& document() const;
  // The resolution of the document's printer, which the dialog's lengths in dots are shown at; 0
  // before a Load.
  int printerDpi() const;
  LinkTable& linkTable() { return linkTable_; }
  int16_t DeleteLinkedFlag = 0;

  // LinkFrameHost.
  const Document& linkDocument() const override { return document(); }
  int16_t editedPartNo() const override { return iPartsNum_; }
  bool linkModeChosen() const override;
  QStringList partNumberEntries() const override;

  // The controls.
  QTabWidget* tabParts;
  std::array<QFrame*, 2> framBack;
  QGroupBox* framInputMethod;
  OptionArray optDataInput;
  QGroupBox* framLocation;
  QLabel* lblLocation;
  QLineEdit* txtStartX;
  QLineEdit* txtStartY;
  QLabel* Label15;
  QLineEdit* txtSizeX;
  QLineEdit* txtSizeY;
  QLabel* lblRotation;
  QComboBox* cmbRotation;
  QLabel* lblRotationUnit;
  QLabel* lblComment;
  QLineEdit* txtComment;
  QLabel* lblComm;
  QLineEdit* txtCom;
  QCheckBox* chkLinkSrc;
  QGroupBox* framData;
  QLineEdit* txtData;
  QLabel* lblDataLen;
  QLineEdit* txtDataLen;
  QCheckBox* chkByte;
  NumberingFrame* numbering;
  LinkFrame* link;
  QPushButton* btnOK;
  QPushButton* btnCancel;
  QStatusBar* StatusBar1;

 protected:
  explicit DataPartDialog(QWidget* parent);

  // Makes tabParts with its two pages, captioned as given, and their frames framBack; returns
  // the pages.
  std::array<QWidget*, 2> buildTabs(const QString& caption0, const QString& caption1);
  // Makes, in framBack(1), the frame of `inputModes` input modes and the shared data-page
  // controls under it; returns them for LayOutDataPage.
  DataPageControls buildDataPage(int inputModes);
  // Makes the data length box, its caption and the fixed-length switch in framData.
  void buildDataLength();
  // Lays the dialog out around tabParts with OK, Cancel and the status bar.
  void buildButtons();

  void showDataPage();
  // A check of OK has failed: the data page is shown and `focus` takes the focus when it can.
  void showOnDataPage(QWidget* focus);
  // The same after the message, with its detail line when one is given; always false.
  bool refuse(int16_t message, QWidget* focus, const QString& detail = QString());
  // The name is given and no other part has it; otherwise false after message 101 or 105.
  bool nameFree(int16_t partNo);
  // A link source's name is free and its data fits it; otherwise false after message 101, 105
  // or 107.
  bool linkSourceFits(int16_t partNo);
  // The slot OK stores the part in; -1 after the dialog has closed for want of room.
  int16_t slotForOk();
  // False, with the name box shown, when the user kept the old name of a renamed link source.
  bool linkNameKept();
  // Stores the part of slot partNo as one undo step (storePart writes the record the edit
  // stages for it) and closes.
  void commit(int16_t partNo);
  virtual void storePart(PartsRec& part, int16_t partNo) = 0;

  // Each Load starts with it: the document and the part (-1 a new one) the dialog edits.
  void setPart(Document& doc, int16_t iPartsNum) {
    doc_ = &doc;
    iPartsNum_ = iPartsNum;
  }

  int16_t iPartsNum_ = -1;
  LinkTable linkTable_{};

 private:
  Document* doc_ = nullptr;
};

}  // namespace qlt
