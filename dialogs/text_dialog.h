#pragma once
// The text part dialog (dlgText): creates a text part in the current document or edits one, on
// one of three faces: 0 plain text in a printer font, 1 text in a dot-matrix user font, 2 the
// data of one GS1 application identifier (always a link source). Tab 0 holds the font settings
// (on face 2 the identifier table), tab 1 the data: input mode, position and size, name and
// comment, the data itself, and below it the numbering panel, the link panel or the date-format
// builder.
//
// The dialog is made, loaded with Load, then shown; tests load it and run its handlers without
// showing it. Every handler is a public method, so that what a value set from code starts can
// be run where Qt stays silent.

#include <array>
#include <cstdint>

#include "core/part_kind_names.h"  // TextFace, the faces of the dialog
#include "dialogs/data_part_dialog.h"
#include "dialogs/font_fields.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace qlt {

class ColourLabel;
class ColourPicker;
class DateFormatFrame;
class UpDownButtons;

class TextPartDialog : public DataPartDialog, public FontSizeControls {
 public:
  explicit TextPartDialog(QWidget* parent = nullptr);
  ~TextPartDialog() override;

  // The loading sequence for part iPartsNum of `doc` (-1: a new part) on face iGaiji. False
  // when the face cannot be set up (the assist face without its identifier table, after a
  // message): the dialog is then not to be shown.
  bool Load(Document& doc, int16_t iPartsNum, int16_t iGaiji);

  int16_t iGaiji() const { return iGaiji_; }

  // Captions in Japanese (0) or English (any other value); tab 0 is selected afterwards.
  void SetCaptions(int16_t lang);
  // The font, style and size lists of the printer.
  void SetTextPram();

  // Handlers.
  void ShowTabFrame();
  void tabClicked();
  void dataInputChosen(int mode);
  void lineModeChosen(int mode);
  void multiClicked();
  void GetMultiLineData();
  void fontHeightLeft();
  void colourPicked(int tool);
  void dataChanged();
  void nameChanged();
  void nameLeft();
  void startXLeft();
  void startYLeft();
  void linkSourceClicked();
  void gridEnterCell();
  void eanCheckClicked();
  void checkMethodClicked();
  void okClicked();

  // LinkFrameHost.
  void setJoinedData(const QString& joined) override;

  // LinkTableDialog.
  QString fontName() const override;
  QString barTypeText() const override { return {}; }
  int16_t codeSetIndex() const override { return -1; }
  int16_t rssCompositeIndex() const override { return 0; }
  int16_t qrModeIndex() const override { return 0; }
  int16_t bar2DKindIndex() const override { return -1; }
  bool removeCharacters() const override { return false; }
  std::array<uint8_t, 3> removedKinds() const override { return {}; }

  // The controls (with those of every data-part dialog).
  // Tab 0: fonts (the size fields with them).
  QLabel* lblFontName;
  QLineEdit* txtFontName;
  QListWidget* lstFontName;
  QLabel* lblFontStyle;
  QLineEdit* txtFontStyle;
  QListWidget* lstFontStyle;
  std::array<QLabel*, 6> lblPartsUnit;
  QLabel* lblFontColorCap;
  ColourLabel* lblFontColor;
  ColourPicker* Picture1;
  QLabel* lblFontSpcCap;
  QLineEdit* txtFontSpc;
  UpDownButtons* udFontSpc;
  QLabel* lblLineSpcCap;
  QLineEdit* txtLineSpc;
  UpDownButtons* udLineSpc;
  QGroupBox* framLR;
  OptionArray optLR;
  QGroupBox* framRotate;
  OptionArray optGaijiRotate;
  QGroupBox* framUD;
  OptionArray optUD;
  QCheckBox* chkAutoSize;
  QCheckBox* chkRock;
  QCheckBox* chkPrint;
  QLabel* Label4;
  QComboBox* cmbChkDejit;
  // Tab 0 on face 2: the identifier table.
  QFrame* framBack2;
  QTableWidget* gridList;
  QLabel* lblKeta;
  QComboBox* cmbKeta;
  // Tab 1: data.
  QGroupBox* framInput;
  OptionArray optData;
  QPushButton* cmdMulti;
  QLabel* lblLine;
  QLabel* lblLineD;
  QLabel* lblLinkSrc;
  QLineEdit* txtLinkSrc;
  QCheckBox* chkEanDejit;
  DateFormatFrame* dateFormat;

 protected:
  void done(int result) override;

 private:
  void buildControls();
  void connectHandlers();
  void layOutFace();
  void setUpAiTable();
  // OK in its phases; false where a check stops it.
  bool prepareFields();
  bool checkByMode(int16_t partNo, bool& fixedChecks);
  bool checkFixedData();
  void storePart(PartsRec& part, int16_t partNo) override;

  int16_t iGaiji_ = 0;
  bool loading_ = false;
};

// Opens the text dialog modally for part iPartsNum of `doc` (-1: a new part) on face iGaiji and
// returns when it has closed.
void StartTextPartsDisp(Document& doc, int16_t iPartsNum, int16_t iGaiji);

// The face an existing text part opens on: 1 for a dot-font text, 2 for a GS1 assist part, else 0.
int16_t TextPartFace(const Document& doc, int16_t iPartsNum);

}  // namespace qlt
