// The GS1 DataBar fields of the barcode dialog: the composite choice, the module width,
// separator height, composite height and segments per row with their labels, and the clamp
// that keeps them and the bar height within the bounds of the chosen type.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "symbology/bar_type_descriptor.h"
#include "core/vb_number.h"
#include "core/widgets/control_routines.h"
#include "core/widgets/up_down_buttons.h"
#include "dialogs/barcode_dialog.h"
#include "dialogs/barcode_layout.h"
#include "dialogs/numbering_frame.h"
#include "dialogs/part_lengths.h"
#include "symbology/barcode_settings.h"

namespace qlt {

namespace {

// Upper bound for the module width; CheckRssSize also raises any width below 1 to 1.
constexpr double kMaxModuleWidth = 50;
// Cap on segments per row. It is even, so the odd-count step in CheckRssSize never pushes the
// value above it.
constexpr double kMaxSegments = 22;
constexpr double kMaxBarHeight = 999;

double NumberOf(const QLineEdit* box) { return Val(box->text()); }

void SetNumber(QLineEdit* box, double value) { box->setText(FormatGeneral(value)); }

// Rounds through RoundHalfEven before the truncating cast, for the dot captions and spin ranges.
int Whole(double value) { return static_cast<int>(RoundHalfEven(value)); }

// The value and dot labels of a row from its box, for a printer of `dpi`.
void ShowDots(const QLineEdit* box, QLabel* value, QLabel* dots, int dpi) {
  value->setText(DotsShownText(NumberOf(box), dpi));
  SetDotCaption(Whole(NumberOf(box)), dots);
}

}  // namespace

// A composite choice (index above 0) shows the composite row and the separator row. For DataBar
// types it also unchecks numbering and turns it off. Without a composite, the separator row hides
// only when the type's layout has none of its own. The sizes are clamped again, and the data
// length and link lists are rebuilt, since the composite choice changes what data fits.
void BarcodePartDialog::compositeClicked() {
  const std::initializer_list<QWidget*> compositeRow = {lblRSS_Com_H_Cap, txtRSS_Com_H,    udRSS[2],
                                                        lblRSS_Com_H,     lblPartsUnit[8], lblRssDot[2]};
  const std::initializer_list<QWidget*> separatorRow = {lblRSS_Sep_H_Cap, txtRSS_Sep_H,    udRSS[1],
                                                        lblRSS_Sep_H,     lblPartsUnit[7], lblRssDot[1]};
  const bool composite = cmbRSSCom->currentIndex() != 0;
  const int16_t type = chosenBarType();
  for (QWidget* control : compositeRow) control->setVisible(composite);
  if (composite) {
    for (QWidget* control : separatorRow) control->setVisible(true);
    if (BarTypeHas(type, BarCap::kDataBar)) {
      numbering->chkNubering->setChecked(false);
      numbering->chkNubering->setEnabled(false);
      numbering->setEnabled(false);
    }
  } else {
    if (!LayoutOfBarType(type).separatorRow) {
      for (QWidget* control : separatorRow) control->setVisible(false);
    }
    numbering->chkNubering->setEnabled(true);
    numbering->setEnabled(true);
  }
  CheckRssSize();
  SetDataMaxLength();
  link->SetLinkNameList();
  link->ClearLinkRows();
}

void BarcodePartDialog::moduleWidthChanged() {
  lblRSS_W->setText(DotsShownText(NumberOf(txtRSS_W), printerDpi()));
  CheckRssSize();
  SetDotCaption(Whole(NumberOf(txtRSS_W)), lblRssDot[0]);
}

void BarcodePartDialog::separatorChanged() { ShowDots(txtRSS_Sep_H, lblRSS_Sep_H, lblRssDot[1], printerDpi()); }

void BarcodePartDialog::compositeHeightChanged() { ShowDots(txtRSS_Com_H, lblRSS_Com_H, lblRssDot[2], printerDpi()); }

// Width is clamped first, because every later bound comes from it. With width 3: separator 3 to 6,
// composite height 6 to 9, segments even from 2 (4 with a composite) to 22, and bar height at
// least the standard for the type.
void BarcodePartDialog::CheckRssSize() {
  if (NumberOf(txtRSS_W) < 1) txtRSS_W->setText(QStringLiteral("1"));
  if (NumberOf(txtRSS_W) > kMaxModuleWidth) SetNumber(txtRSS_W, kMaxModuleWidth);
  const double width = NumberOf(txtRSS_W);
  if (width > NumberOf(txtRSS_Sep_H)) txtRSS_Sep_H->setText(txtRSS_W->text());
  if (NumberOf(txtRSS_Sep_H) > 2 * width) SetNumber(txtRSS_Sep_H, 2 * width);
  udRSS[1]->setRange(Whole(width), Whole(2 * width));
  if (2 * width > NumberOf(txtRSS_Com_H)) SetNumber(txtRSS_Com_H, 2 * width);
  if (NumberOf(txtRSS_Com_H) > 3 * width) SetNumber(txtRSS_Com_H, 3 * width);
  udRSS[2]->setRange(Whole(2 * width), udRSS[2]->maximum());
  const double fewest = cmbRSSCom->currentIndex() == 0 ? 2 : 4;
  udRSS[3]->setRange(static_cast<int>(fewest), udRSS[3]->maximum());
  if (NumberOf(txtRSS_Seg) < fewest) SetNumber(txtRSS_Seg, fewest);
  if (NumberOf(txtRSS_Seg) > kMaxSegments) SetNumber(txtRSS_Seg, kMaxSegments);
  // An odd count steps down by one, for example 7 becomes 6. Since the lowest count is even, the
  // result never falls below it.
  if (Whole(NumberOf(txtRSS_Seg)) % 2 != 0) SetNumber(txtRSS_Seg, Whole(NumberOf(txtRSS_Seg)) - 1);
  const double standard = GetRssHeight(cmbBarType->currentText(), width, printerDpi());
  if (NumberOf(txtBarHeight) < standard) txtBarHeight->setText(FormatZeros(standard, 1, 3));
  if (NumberOf(txtBarHeight) > kMaxBarHeight) SetNumber(txtBarHeight, kMaxBarHeight);
}

void BarcodePartDialog::barHeightLeft() {
  // Only DataBar types clamp on leaving the bar height, because only they have a standard height
  // from GetRssHeight.
  if (BarTypeHas(chosenBarType(), BarCap::kDataBar)) CheckRssSize();
}

}  // namespace qlt
