#pragma once
// dlgDevice: switches the printer-model functions of the current document's page record on and
// off, with the four settings sent to the printer after each page.

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace qlt::light {

class DeviceDialog : public QDialog {
 public:
  // Load: the captions in the language of LangFlag, the boxes checked from PageInfos(DocNo).
  explicit DeviceDialog(QWidget* parent = nullptr);

  // OK: the five boxes into the page record, and the dialog closed. Cancel closes it alone.
  void okClicked();

  QCheckBox* chkQ450;
  QCheckBox* chkLabelPitch_L;
  QCheckBox* chkPrintSpeed_L;
  QCheckBox* chkPrintDensity_L;
  QCheckBox* chkPeelPosi_L;
  QPushButton* OKButton;
  QPushButton* CancelButton;
};

}  // namespace qlt::light
