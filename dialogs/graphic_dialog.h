#pragma once
// What the line dialog (dlgLine) and the box and circle dialog (dlgDraw) share: the outline
// width in printer dots or in the user's unit with its limits, the line colour, the lock and
// no-print switches, the loading from the part and OK, which holds every value within its
// limits, keeps the points on the canvas and stores the part as one undo step. Both edit a part
// that exists: new lines, boxes and circles are drawn on the canvas.
//
// A dialog is made, loaded with Load, then shown; tests load it and run its handlers without
// showing it.

#include <QDialog>
#include <cstdint>
#include <utility>
#include <vector>

#include "dialogs/common_fields.h"
#include "dialogs/option_buttons.h"
#include "dialogs/part_form.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qlt {

class ColourLabel;
class ColourPicker;
class Document;
class UpDownButtons;

// The limits of a number box: below the lower limit (or, where only an exact 0 is refused, at
// 0) it becomes the lower limit, above the upper one the upper one. A text that is no number
// reads as the lower limit.
struct NumberLimit {
  double lower;
  double upper;
  bool onlyZeroRaised;
};
void HoldWithin(QLineEdit* box, const NumberLimit& limit);

class GraphicPartDialog : public QDialog {
 public:
  ~GraphicPartDialog() override;

  // The loading sequence for part iPartsNum of `doc`.
  void Load(Document& doc, int16_t iPartsNum);

  PartForm form() { return PartForm(*this); }
  int16_t iPartsNum() const { return iPartsNum_; }

  // Captions in Japanese (0) or English (any other value).
  virtual void SetCaptions(int16_t lang) = 0;
  // The captions both dialogs share: the title, the width frame, the line colour, the switches
  // and Cancel.
  void SetSharedCaptions(int16_t lang);

  // Handlers.
  void unitClicked(int unit);
  void widthChanged();
  void lineColourPicked(int tool);
  // The width within its limits in its unit.
  void CheckLineWidth();
  // Every value within its limits: what leaving a width or radius box and OK run first.
  virtual void CheckValues() = 0;
  void okClicked();

  // The controls.
  QGroupBox* Frame2;
  QLabel* Label1;
  QLineEdit* txtDrawWidth;
  OptionArray optUnit;
  UpDownButtons* udDrawWidth;
  QLabel* lblDrawWidth;
  QLabel* widthUnit;  // lblPartsUnit(n) beside the width in dots
  QLabel* lineColourCaption;  // Label14(0)
  ColourLabel* lblLineColor;
  ColourPicker* Picture1;
  QCheckBox* chkRock;
  QCheckBox* chkPrint;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;

 protected:
  // The dialog `name` whose width's unit label is lblPartsUnit(widthUnitIndex) and whose width
  // in the unit shows `widthDecimals` decimals.
  GraphicPartDialog(const char* name, int widthUnitIndex, int widthDecimals, QWidget* parent);

  // The dialog's own controls are made: lays out `content` over OK and Cancel and connects the
  // shared handlers.
  void finishLayout(QWidget* content);
  // The position boxes OK keeps on the canvas, in their order.
  virtual std::vector<std::pair<QLineEdit*, Axis>> clampedFields() const = 0;

 private:
  // The resolution of the document's printer, which the width in dots is shown at; 0 before a
  // Load.
  int printerDpi() const;

  Document* doc_ = nullptr;
  int16_t iPartsNum_ = -1;
  int widthDecimals_;
};

}  // namespace qlt
