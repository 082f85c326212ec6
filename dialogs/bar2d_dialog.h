#pragma once
// The 2D-code part dialog (dlgQrcode): creates a QR code (model 1 or 2), Micro QR, DataMatrix or
// PDF417 part in the current document or edits one. Tab 0 holds the symbol settings (kind,
// version, error-correction level, input characters, DataMatrix size and FNC1, PDF417 module
// width, row height, level and size, cell size, colour, quiet zone, lock and no-print), tab 1
// the print data (input mode, position and size, one or several lines of data, control codes,
// byte count, name and comment, link-source switch, and below them the numbering panel or the
// link panel).
//
// The dialog is made, loaded with Load, then shown; tests load it and run its handlers without
// showing it.

#include <array>
#include <cstdint>

#include "core/bar_types.h"
#include "dialogs/data_part_dialog.h"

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

// Bar2DInputMode: the characters the data holds.
namespace Bar2DInputMode {
inline constexpr int kNumeric = 0;
inline constexpr int kAlphanumeric = 1;
inline constexpr int kKanji = 2;
inline constexpr int kText = 3;
}  // namespace Bar2DInputMode

class Bar2DPartDialog : public DataPartDialog {
 public:
  explicit Bar2DPartDialog(QWidget* parent = nullptr);
  ~Bar2DPartDialog() override;

  // The loading sequence for part iPartsNum of `doc` (-1: a new part).
  void Load(Document& doc, int16_t iPartsNum);

  // Captions in Japanese (0) or English (any other value); tab 0 is selected afterwards.
  void SetCaptions(int16_t lang);

  // The symbol page.
  void kindClicked();
  void versionClicked();
  void levelClicked(int level);
  void modeClicked(int mode);
  void symbolSizeClicked(int option);
  void pdfSizeClicked(int option);
  void cellSizeChanged();
  void pdfWidthChanged();
  void pdfHeightChanged();
  void colourPicked(int tool);
  void tabClicked();
  void dataChanged();
  bool dataKeyAccepted(QChar c) const;
  // What the symbol page decides.
  void FillMatrixSizeList(int16_t kind);
  void SetMicroQrRules(const QString& versionText);
  void FillVersionList(int16_t kind);
  void EnableTabFrame();
  void SetDataMaxLength();
  // The data page.
  void dataInputChosen(int mode);
  void lineModeChosen(int mode);
  void multiClicked();
  void controlCodesClicked();
  void linkSourceClicked();
  // 0 to go on; -1 when the user kept the old name of a renamed link source.
  int16_t CheckLinkSourceRename();
  // OK.
  void okClicked();

  // LinkFrameHost.
  void setJoinedData(const QString& joined) override;
  QString fontName() const override { return {}; }
  QString barTypeText() const override { return {}; }
  int16_t codeSetIndex() const override { return -1; }
  int16_t rssCompositeIndex() const override { return -1; }
  int16_t qrModeIndex() const override;
  int16_t bar2DKindIndex() const override;
  bool removeCharacters() const override;
  std::array<uint8_t, 3> removedKinds() const override;

  // The controls (with those of every data-part dialog).
  // Tab 0.
  QGroupBox* framQRModel;
  QComboBox* cmbBar2D;
  QLabel* lblVer;
  QComboBox* cmbVersion;
  QGroupBox* framQRErr;
  OptionArray optQRErr;
  QGroupBox* framQRMode;
  OptionArray optQRMode;
  QGroupBox* framSize;
  OptionArray optSynbol;
  QLabel* lblSel;
  QComboBox* cmbSel;
  QCheckBox* chkFunc;
  QLabel* lblCellSize;
  QLineEdit* txtCellSize;
  UpDownButtons* udCellSize;
  QLabel* lblDot;
  QLabel* lblNarrow;
  QGroupBox* frPdf;
  QLabel* lblPdfWidth;
  QLineEdit* txtPdfWidth;
  UpDownButtons* udPdfWidth;
  QLabel* lblDot1;
  QLabel* lblPdfWidth2;
  QLabel* lblPdfHeight;
  QLineEdit* txtPdfHeight;
  UpDownButtons* udPdfHeight;
  QLabel* Label4;
  QLabel* lblPdfHeight2;
  QLabel* lblPdfErr;
  QComboBox* cmbPdfErr;
  QGroupBox* frPdfSize;
  OptionArray optPdfSize;
  std::array<QLineEdit*, 2> txtPdfSize;
  std::array<UpDownButtons*, 2> udPdfSize;
  ColourPicker* Picture1;
  ColourLabel* lblColor;
  QLabel* Label14;
  QCheckBox* chkQwzone;
  QCheckBox* chkRock;
  QCheckBox* chkPrint;
  std::array<QLabel*, 5> lblPartsUnit;
  // Tab 1.
  QGroupBox* framInput;
  OptionArray optData;
  QPushButton* cmbCtrlIn;
  QPushButton* cmdMulti;

 protected:
  // Every closing empties the multi-line editor's exchange record.
  void done(int result) override;

 private:
  void buildControls();
  void connectHandlers();
  int16_t kind() const;
  // The number boxes of tab 0 and their limits: a box is held within them when it is left.
  struct NumberLimits {
    QLineEdit* box;
    int lowest;
    int highest;
  };
  std::array<NumberLimits, 5> numberLimits() const;
  static void holdWithinLimits(const NumberLimits& limits);
  // OK in its phases; false where a check stops it.
  bool checkByMode(int16_t partNo);
  // Whether the data encodes as the kind and size chosen, as GS1 DataMatrix data with `gs1`.
  bool TestSymbolData(const QString& symbolData, bool gs1 = false) const;
  // A DataMatrix with its FNC1 box checked, or data that begins with "~1": its data is GS1
  // element strings.
  bool gs1DataMatrix(const QString& text) const;
  // GS1 DataMatrix data the one check of GS1 data refuses is refused with why (message 122).
  bool gs1DataTaken(const QString& elements, QWidget* focus);
  void storePart(PartsRec& part, int16_t partNo) override;

  // The values the capacity look-up reads: the QR kind, error level and version index last
  // chosen.
  int16_t qrKind_ = Bar2DKind::kQrModel2;
  int16_t qrLevel_ = 0;
  int16_t qrVersion_ = 0;
  // The new name of a link source whose renaming the user has agreed to.
  QString confirmedRename_;
};

// Opens the 2D-code dialog modally for part iPartsNum of `doc` (-1: a new part) and returns when
// it has closed.
void StartBar2DPartsDisp(Document& doc, int16_t iPartsNum);

}  // namespace qlt
