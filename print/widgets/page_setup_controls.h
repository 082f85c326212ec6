#pragma once
// The controls of the page set-up dialog, each under the name it carries as its objectName.
// Arrays of controls carry their element in brackets ("lblPaper(3)").

#include <QMarginsF>
#include <QSizeF>
#include <QString>
#include <array>
#include <cstdint>

#include "core/page_setup_form.h"

class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

namespace qlt {

class PreviewPicture;
class UpDownButtons;

inline constexpr int kPageUnitLabels = 13;

struct PageSetupControls {
  // The printer.
  QGroupBox* frmPrinter;
  QLabel* lblPriName;
  QComboBox* cmbPrinter;
  QLabel* lblPort;
  QLabel* lblStatus;  // the port of the chosen printer
  QPushButton* cmdJob;
  QPushButton* cmdUpdate;
  QPushButton* cmdProperty;

  // Checks before printing.
  QGroupBox* framJob;
  QCheckBox* chkOfflineChk;
  QCheckBox* chkJobChk;
  QLabel* lblJobCnt;
  QLineEdit* txtJobCnt;
  UpDownButtons* udJobCnt;

  // The paper: (0) paper, (1) width, (2) length, (3) printable area, (4) its width, (5) its
  // height, (6) paper number, (7) and (8) the user paper width and height.
  QGroupBox* frPaper;
  std::array<QLabel*, 9> lblPaper;
  QComboBox* CoPaper;  // entry i is row i of PaperTable
  QLabel* lblPaperNo;
  QLabel* lblPWidth;
  QLabel* lblPHeight;
  QLabel* lblPWidth2;
  QLabel* lblPHeight2;
  // The unit beside every length: (0) to (3) the paper sizes, (4) to (7) top, left and the
  // row and column gaps, (8) and (9) the label size, (10) the label pitch, (11) and (12) the
  // user paper size.
  std::array<QLabel*, kPageUnitLabels> lblUnit;

  QGroupBox* frPreview;
  PreviewPicture* piPreview;

  // Labels down (0) and across (1).
  QGroupBox* frLabelNum;
  std::array<QLabel*, 2> lblLabelNum;
  QLineEdit* txtLaNum_P;
  UpDownButtons* udLaNum_P;
  QLineEdit* txtLaNum_L;
  UpDownButtons* udLaNum_L;

  // The first cell and the gaps.
  QGroupBox* framPosition;
  QLabel* lblTop;
  QLineEdit* txtPoTop;
  UpDownButtons* udPoTop;
  QLabel* lblLeft;
  QLineEdit* txtPoLeft;
  UpDownButtons* udPoLeft;
  QLabel* lblUD;
  QLineEdit* txtPoTBSpace;
  UpDownButtons* udPoTBSpace;
  QLabel* lblLR;
  QLineEdit* txtPoLRSpace;
  UpDownButtons* udPoLRSpace;

  // Orientation: (0) portrait, (1) landscape.
  QGroupBox* frPrint;
  QLabel* picPreview;
  std::array<QRadioButton*, 2> OpOrientation;

  // Label size (0) width, (1) height, and (2) the label pitch row.
  QGroupBox* frLblSize;
  std::array<QLabel*, 3> lblLblSize;
  QLineEdit* txtLWidth;
  UpDownButtons* udLWidth;
  QLineEdit* txtLHeight;
  UpDownButtons* udLHeight;
  QLabel* lblkolon_L;
  QLineEdit* txtLPitch;
  UpDownButtons* udLPitch;

  QPushButton* cmdSave;
  QPushButton* cmdRead;

  // The user paper size; udPHeight steps the width and udPWidth the height.
  QCheckBox* chkPaperSize;
  QGroupBox* frPaper2;
  QLineEdit* txtPWidth;
  UpDownButtons* udPHeight;
  QLineEdit* txtPHeight;
  UpDownButtons* udPWidth;

  QCheckBox* optReversal;
  QPushButton* cmbLabel;  // the label := the printable area

  // The resolution the printer's jobs are drawn at and where it was learnt.
  QGroupBox* frResolution;
  QLabel* lblResolution;

  // Printer-model settings.
  QGroupBox* framFunction;
  QCheckBox* chkFunction;
  QComboBox* cmbFunction;
  QGroupBox* framQ450;
  QCheckBox* chkLabelPitch;
  QCheckBox* chkPrintSpeed;
  QSlider* sldSpeed;
  QLabel* lblSpeed;
  QLabel* Label6;
  QCheckBox* chkPrintDensity;
  QSlider* sldDensity;
  QLabel* lblDensity;
  QLabel* Label7;
  QCheckBox* chkPeelPosi;
  QSlider* sldPeelPosi;
  QLabel* lblPeelPosi;
  QLabel* Label8;

  QPushButton* cmdOK;
  QPushButton* cmdCancel;

  QLineEdit* box(PageBox which) const;
  QLabel* caption(PageCaption which) const;
  // The spin button beside a field.
  UpDownButtons* spin(PageBox which) const;
};

// Makes every control on the dialog, in its place, with the texts that are the same in both
// languages; the others are set by SetPageTexts.
PageSetupControls BuildPageSetupControls(QDialog* dialog);

// Every caption that differs by language: Japanese for 0, English for any other value.
void SetPageTexts(QDialog* dialog, const PageSetupControls& controls, int16_t langFlag);

// What OK says when the labels reach past the sheet by `overflow` (twips across and down), the
// lengths in the unit of unitFlag.
QString LabelOverflowText(QSizeF overflow, int16_t unitFlag, int16_t langFlag);
// What OK says when the labels reach into the printer's unprintable margins by `inMargins`
// (twips at each edge).
QString LabelsInMarginsText(QMarginsF inMargins, int16_t unitFlag, int16_t langFlag);
// The question that follows either: keep the setting (OK) or go back (Cancel).
QString KeepPageSettingText(int16_t langFlag);

}  // namespace qlt
