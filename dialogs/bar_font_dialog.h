#pragma once
// The human-readable line settings of the barcodes of a document (frmBarFont): font, character
// height and optional width, above or below the bars, whether the check character and the
// start and stop characters show, and brackets round linked GS1 identifiers. It edits the
// settings record the document's window keeps; the barcode dialog stores that entry into its part
// on OK.

#include <QDialog>
#include <cstdint>

#include "dialogs/font_fields.h"
#include "dialogs/option_buttons.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qlt {

struct BarFontSettingRec;

class BarFontDialog : public QDialog, public FontSizeControls {
 public:
  explicit BarFontDialog(QWidget* parent = nullptr);

  // Shows the settings modally for bar type iType and code set iCode; checkCharacterUsed is the
  // barcode dialog's choice of a check character (without one the check frame is not shown).
  // The settings edited are `entry`, which the window of the document keeps.
  void BarFontStart(BarFontSettingRec& entry, int16_t iType, int16_t iCode, bool checkCharacterUsed);

  // The load step of BarFontStart.
  void Load(BarFontSettingRec& entry, int16_t iType, int16_t iCode, bool checkCharacterUsed);
  void SetCaptions(int16_t lang);
  void okClicked();

  // The controls (the size fields with them).
  QLabel* lblFontName;
  QLineEdit* txtFontName;
  QListWidget* lstFontName;
  QLabel* lblPartsUnit0;
  QLabel* lblPartsUnit1;
  QGroupBox* Frame1;
  OptionArray optPosition;
  QGroupBox* Frame2;
  OptionArray optChk;
  QCheckBox* chkStartStop;
  QCheckBox* chkEanAssist;
  QPushButton* btnOK;
  QPushButton* btnCancel;

 private:
  BarFontSettingRec* entry_ = nullptr;
};

}  // namespace qlt
