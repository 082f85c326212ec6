#pragma once
// The barcode part dialog (dlgBarcode): creates a one-dimensional barcode part in the current
// document or edits one. Tab 0 holds the symbol settings (bar type and code set, bar widths or
// the GS1 DataBar fields, bar height, start and stop characters, check character,
// human-readable line, bearer bars, colour, lock and no-print), tab 1 the print data (input
// mode, position, size and rotation, the data, numbering, link settings, name and comment).
// The dialog lays itself out for the chosen type by the table of dialogs/barcode_layout.h.
//
// The dialog is made, loaded with Load, then shown; tests load it and run its handlers without
// showing it.

#include <array>
#include <cstdint>

#include "dialogs/data_part_dialog.h"
#include "symbology/barcode_dialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qlt {

class ColourLabel;
class ColourPicker;
class UpDownButtons;

class BarcodePartDialog : public DataPartDialog, public BarcodeDialog {
 public:
  explicit BarcodePartDialog(QWidget* parent = nullptr);
  ~BarcodePartDialog() override;

  // The loading sequence for part iPartsNum of `doc` (-1: a new part).
  void Load(Document& doc, int16_t iPartsNum);

  // The BarType whose display name cmbBarType shows; -1 before a type is chosen.
  int16_t chosenBarType() const;

  // Captions in Japanese (0) or English (any other value); tab 0 is selected afterwards.
  void SetCaptions(int16_t lang);

  // Handlers of the dialog.
  void barTypeClicked();
  void SetBarTypeLayout();
  void codeSetClicked();
  void dataInputChosen(int mode);
  void humanReadableChosen(int option);
  void barFontClicked();
  void compositeHelpClicked();
  void controlCodesClicked();
  void colourPicked(int tool);
  void tabClicked();
  void EnableTabFrames();
  void nameChanged();
  void nameLeft();
  void linkSourceClicked();
  // The data and bar-width fields.
  void SetDataMaxLength();
  void SetRatioList(int32_t n);
  void SetBarWidthCaption();
  bool dataKeyAccepted(QChar c, const QString& text, int position) const;
  void dataChanged();
  void narrowChanged();
  void gapChanged();
  void startXLeft();
  void startYLeft();
  // The GS1 DataBar fields.
  void compositeClicked();
  void moduleWidthChanged();
  void separatorChanged();
  void compositeHeightChanged();
  void CheckRssSize();
  void barHeightLeft();
  // OK.
  void okClicked();

  // LinkFrameHost.
  void setJoinedData(const QString& joined) override;
  void setHumanReadable(const QString& text) override;
  QString fontName() const override { return {}; }
  QString barTypeText() const override;
  int16_t codeSetIndex() const override;
  int16_t rssCompositeIndex() const override;
  int16_t qrModeIndex() const override { return 0; }
  int16_t bar2DKindIndex() const override { return -1; }
  bool removeCharacters() const override;
  std::array<uint8_t, 3> removedKinds() const override;

  // BarcodeDialog.
  QString text(BarcodeBox box) const override;
  void setText(BarcodeBox box, const QString& value) override;
  QStringList listEntries(BarcodeList list) const override;
  int listIndex(BarcodeList list) const override;
  void setListIndex(BarcodeList list, int index) override;
  QString listText(BarcodeList list) const override;
  int chosenOption(BarcodeOption group) const override;
  void chooseOption(BarcodeOption group, int index) override;
  int16_t janBarHeightCheck() const override;
  void setJanBarHeightCheck(int16_t value) override;
  int32_t colour() const override;
  void setColour(int32_t value) override;
  QString eanHumanText() const override;
  void setEanHumanText(const QString& value) override;

  // The controls (with those of every data-part dialog).
  // Tab 0.
  QGroupBox* framBarType;
  QComboBox* cmbBarType;
  QComboBox* cmbCode;
  QComboBox* cmbRSSCom;
  QGroupBox* frameBarWidth;
  QLabel* lblNarrowCap;
  QLineEdit* txtNarrow;
  UpDownButtons* udNarrow;
  QLabel* lblDot1;
  QLabel* lblNarrow;
  QLabel* lblRatio;
  QLabel* lblRatio1;
  QComboBox* cmbRatio;
  QLabel* lblBarWidthCap;
  QLabel* lblBarWidthDot;
  QLabel* lblDot2;
  QLabel* lblBarWidth;
  QLabel* lblGap2;
  QLineEdit* txtGap;
  UpDownButtons* udGap;
  QLabel* lblDot3;
  QLabel* lblGap;
  QGroupBox* frameBarWidth_RSS;
  QLabel* lblRSS_W_Cap;
  QLineEdit* txtRSS_W;
  QLabel* lblRSS_W;
  QLabel* lblRSS_Sep_H_Cap;
  QLineEdit* txtRSS_Sep_H;
  QLabel* lblRSS_Sep_H;
  QLabel* lblRSS_Com_H_Cap;
  QLineEdit* txtRSS_Com_H;
  QLabel* lblRSS_Com_H;
  QLabel* lblRSS_Seg_Cap;
  QLineEdit* txtRSS_Seg;
  std::array<UpDownButtons*, 4> udRSS;
  std::array<QLabel*, 3> lblRssDot;
  QGroupBox* framBarSize;
  QLabel* lblBarHeight;
  QLineEdit* txtBarHeight;
  QGroupBox* framStart;
  QLabel* lblStartCode;
  QLineEdit* txtStartCode;
  QLabel* lblStopCode;
  QLineEdit* txtStopCode;
  QGroupBox* framChkDeji;
  OptionArray optChkDeji;
  QComboBox* cmbChkDejit;
  QGroupBox* framMessage;
  OptionArray optMessage;
  QPushButton* cmdBarFont;
  QGroupBox* framBear;
  OptionArray optBearer;
  ColourPicker* Picture1;
  ColourLabel* lblColor;
  QLabel* Label14;
  QCheckBox* chkJanBarH;
  QCheckBox* chkRock;
  QCheckBox* chkPrint;
  QLabel* lblEanHumData;
  std::array<QLabel*, 9> lblPartsUnit;
  // Tab 1.
  QLabel* Label4;
  QPushButton* cmbCtrlIn;
  QPushButton* cmbCompositeHelp;
  QLabel* lblLinkSrc;
  QLineEdit* txtLinkSrc;
  OptionArray optData;

 private:
  void buildControls();
  void connectHandlers();
  void applyNumberingPatternRule();
  bool numberingRestricted() const;
  // OK in its phases; false where a check stops it.
  bool prepareFields();
  bool checkByMode(int16_t partNo);
  bool checkSymbolData(bool linked);
  void storePart(PartsRec& part, int16_t partNo) override;

  bool loading_ = false;
};

// Opens the barcode dialog modally for part iPartsNum of `doc` (-1: a new part) and returns when
// it has closed.
void StartBarcodePartsDisp(Document& doc, int16_t iPartsNum);

}  // namespace qlt
