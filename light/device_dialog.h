#pragma once
// dlgDevice: switches the printer-model functions of a document's page record on and
// off, with the four settings sent to the printer after each page.

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace qlt {
class Document;
}

namespace qlt::light {

class DeviceDialog : public QDialog {
 public:
  // Load: the captions in the language of LangFlag, the boxes checked from the page record of
  // `doc`, which outlives the dialog.
  explicit DeviceDialog(Document& doc, QWidget* parent = nullptr);

  // OK: the five boxes into the page record, and the dialog closed. Cancel closes it alone.
  void okClicked();

  QCheckBox* chkQ450;
  QCheckBox* chkLabelPitch_L;
  QCheckBox* chkPrintSpeed_L;
  QCheckBox* chkPrintDensity_L;
  QCheckBox* chkPeelPosi_L;
  QPushButton* OKButton;
  QPushButton* CancelButton;

 private:
  Document& doc_;
};

}  // namespace qlt::light
