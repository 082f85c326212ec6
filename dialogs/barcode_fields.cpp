// The data and bar-width fields of the barcode dialog: the data's length and key filter by
// type and code set, its byte count, the control-code button, the narrow bar with its list of
// ratios, the wide bar and the character gap.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdlib>

#include "content/bar_data_keys.h"
#include "symbology/escapes/escape_notation.h"
#include "content/parts_text.h"
#include "symbology/bar_type_descriptor.h"
#include "core/cp932.h"
#include "core/parts_rec.h"
#include "core/vb_number.h"
#include "core/widgets/control_routines.h"
#include "dialogs/barcode_dialog.h"
#include "dialogs/barcode_layout.h"
#include "dialogs/field_filter.h"
#include "dialogs/part_lengths.h"

namespace qlt {

namespace {

constexpr int kFirstRatio = 200;  // ratios in hundredths, 2 to 3.5
constexpr int kLastRatio = 350;
constexpr double kPreferredRatio = 2.5;

}  // namespace

void BarcodePartDialog::SetDataMaxLength() {
  // Fixed and variable data are stored in a field of 50 bytes: the box never takes more.
  const int length = BarDataMaxLength(chosenBarType(), static_cast<int16_t>(cmbRSSCom->currentIndex()));
  Filter(txtData).setMaxLength(length <= 0 || length > kStoredBarDataBytes ? kStoredBarDataBytes : length);
  Filter(txtData).setMaxBytes(kStoredBarDataBytes);
}

bool BarcodePartDialog::dataKeyAccepted(QChar c, const QString& text, int position) const {
  const int16_t type = chosenBarType();
  int16_t mode = 0;
  if (BarTypeHas(type, BarCap::kCodeSets)) {
    mode = static_cast<int16_t>(cmbCode->currentIndex());
  } else if (BarTypeHas(type, BarCap::kDataBar)) {
    mode = static_cast<int16_t>(cmbRSSCom->currentIndex());
  }
  const std::optional<int16_t> code = AnsiCode(c.unicode());
  return code && IsBarDataKeyRejected(type, mode, *code, QStringView(text).left(qMax(0, position))) == 0;
}

void BarcodePartDialog::dataChanged() {
  const QString typed = txtData->text();
  const int16_t type = chosenBarType();
  if (!BarTypeHas(type, BarCap::kCodeSets)) {
    txtDataLen->setText(QString::number(AnsiLength(typed)));
    return;
  }
  if (cmbCode->currentIndex() != CodeSet::kAuto) {
    const int16_t codeSet = CodeSetAtEndOf(typed, static_cast<int16_t>(cmbCode->currentIndex()));
    cmbCtrlIn->setEnabled(codeSet == CodeSet::kA);
  }
  txtDataLen->setText(QString::number(AnsiLength(ResolveEscapes(typed))));
}

void BarcodePartDialog::narrowChanged() {
  const double width = Val(txtNarrow->text());
  const auto dots = static_cast<int32_t>(RoundHalfEven(width));
  lblNarrow->setText(DotsShownText(width, printerDpi()));
  SetRatioList(dots);
  SetBarWidthCaption();
  txtGap->setText(txtNarrow->text());
  SetDotCaption(dots, lblDot1);
}

void BarcodePartDialog::SetRatioList(int32_t n) {
  QSignalBlocker quiet(cmbRatio);
  cmbRatio->clear();
  const auto lowest = static_cast<int32_t>(RoundHalfEven(2.0 * n));
  const auto highest = static_cast<int32_t>(3.5 * n);
  int32_t wide = lowest;
  int best = -1;
  double bestDistance = 0;
  for (int j = kFirstRatio; j <= kLastRatio && n > 0; ++j) {
    // In hundredths of a dot: the wide bar of ratio j / 100 and of the next ratio.
    const int64_t here = std::llabs(int64_t{100} * wide - int64_t{j} * n);
    const int64_t next = std::llabs(int64_t{100} * wide - int64_t{j + 1} * n);
    if (here >= n || here >= next) continue;
    cmbRatio->addItem(FormatGeneral(j / 100.0));
    ++wide;
    const double distance = std::abs(kPreferredRatio - j / 100.0);
    if (cmbRatio->count() == 1 || distance < bestDistance) {
      bestDistance = distance;
      best = cmbRatio->count() - 1;
    }
    if (wide - 1 == highest) break;
  }
  quiet.unblock();
  cmbRatio->setCurrentIndex(best);
}

void BarcodePartDialog::SetBarWidthCaption() {
  const double ratio = Val(cmbRatio->currentText());
  lblBarWidth->setText(FormatZeros(Val(lblNarrow->text()) * ratio, 1, 3));
  lblBarWidthDot->setText(FormatZeros(Val(txtNarrow->text()) * ratio, 1));
}

void BarcodePartDialog::gapChanged() {
  const double gap = Val(txtGap->text());
  lblGap->setText(DotsShownText(gap, printerDpi()));
  SetDotCaption(static_cast<int32_t>(RoundHalfEven(gap)), lblDot3);
}

}  // namespace qlt
