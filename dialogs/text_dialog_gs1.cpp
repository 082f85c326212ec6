// The assist face of the text dialog: the table of GS1 application identifiers, the choice of
// a row, the automatic check digit, and the check character method of every face.

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <utility>

#include "core/document.h"
#include "core/fixed_text.h"
#include "core/globals.h"
#include "core/vb_number.h"
#include "dialogs/ai_table.h"
#include "dialogs/field_filter.h"
#include "dialogs/text_dialog.h"

namespace qlt {

namespace {

// The table lists decimal identifiers from 3100 to 3690, with a last digit of 0. A stored
// identifier may end in any digit up to 3699, and that last digit gives the number of decimals.
constexpr int kFirstDecimalAi = 3100;
constexpr int kLastDecimalAi = 3690;
constexpr int kLastDecimalKey = 3699;
constexpr int kModeFixed = 0;
constexpr int kModeVariable = 1;
constexpr int kModeDate = 3;
constexpr int kModeSpecial = 4;
// Column widths in twips, turned into pixels by dividing by kTwipsPerPixel. For example, 2500 / 15
// gives 166. Column 3 holds the length; it has width 0 and is hidden.
constexpr int kColumnWidths[] = {2500, 2000, 2400, 0};
constexpr int kTwipsPerPixel = 15;

// Only these identifiers offer the automatic check digit box.
bool IsCheckDigitAi(const QString& identifier) {
  return identifier == u"00" || identifier == u"01" || identifier == u"02";
}

QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(Qt::AlignCenter);
  return item;
}

}  // namespace

// Row 0 holds the headings, and data rows start at 1. The aiRows property records how many
// identifiers were read, or 0 when the table could not be read. In that case the rest of the
// set-up, including the choice of a row, is skipped.
void TextPartDialog::setUpAiTable() {
  const bool japanese = LangFlag == 0;
  gridList->clearContents();
  gridList->setRowCount(kAiTableRows);
  const QStringList headings = {japanese ? QStringLiteral("ｱﾌﾟﾘｹｰｼｮﾝ識別子(AI)") : QStringLiteral("AI"),
                                japanese ? QStringLiteral("桁数") : QStringLiteral("Digit Count"),
                                japanese ? QStringLiteral("固定  / 可変") : QStringLiteral("Fix / Var"), QString()};
  for (int column = 0; column < 4; ++column) {
    gridList->setItem(0, column, Cell(headings[column]));
    gridList->setColumnWidth(column, kColumnWidths[column] / kTwipsPerPixel);
  }
  gridList->setColumnHidden(3, true);

  const std::optional<AiTable> table = ReadAiTable(AiTablePath());
  gridList->setProperty("aiRows", table ? table->identifiers : 0);
  if (!table || table->identifiers == 0) return;
  for (int row = 1; row < kAiTableRows; ++row) {
    const AiTableRow& entry = table->rows[static_cast<std::size_t>(row)];
    if (entry.identifier.isEmpty()) continue;
    gridList->setItem(row, 0, Cell(entry.identifier));
    gridList->setItem(row, 1, Cell(entry.mask));
    gridList->setItem(row, 2, Cell(AiElementWords(entry.elements, LangFlag)));
    gridList->setItem(row, 3, Cell(entry.length));
  }
  cmbKeta->clear();
  for (int digits = 0; digits <= 9; ++digits) cmbKeta->addItem(QString::number(digits));
  cmbKeta->setCurrentIndex(0);

  const QString code = iPartsNum_ < 0 ? QString() : TrimNull(std::as_const(document()).part(iPartsNum_).sGs1Ai);
  // A new part, or one without a stored identifier, starts on row 1. If a data row is already
  // current, that row is entered again instead.
  if (code.isEmpty()) {
    if (gridList->currentRow() < 1) {
      gridList->setCurrentCell(1, 0);
    } else {
      gridEnterCell();
    }
    return;
  }
  // The stored identifier has brackets around it, and they are removed here. For example, "(3103)"
  // has 6 characters, so mid(1, 4) gives "3103". That lies between 3100 and 3699, so decimals
  // becomes 3 and the key becomes "3100" to match the table row.
  QString key = code.mid(1, code.size() - 2);
  int decimals = 0;
  const bool decimalKey = Val(key) >= kFirstDecimalAi && Val(key) <= kLastDecimalKey;
  if (decimalKey) {
    decimals = ToInt32(Val(key.right(1)));
    key = key.left(3) + u'0';
  }
  for (int row = 1; row < kAiTableRows; ++row) {
    if (gridList->item(row, 0) == nullptr || gridList->item(row, 0)->text() != key) continue;
    // When the row is already current, selecting it changes nothing, so gridEnterCell is run here
    // directly.
    if (gridList->currentRow() == row) {
      gridEnterCell();
    } else {
      gridList->setCurrentCell(row, 0);
    }
    gridList->scrollToItem(gridList->item(row, 0), QAbstractItemView::PositionAtTop);
    break;
  }
  // This is set after the row is chosen, because gridEnterCell resets cmbKeta to 0.
  if (decimalKey) cmbKeta->setCurrentIndex(decimals);
}

// Entering a row clears the data and shows the decimals choice only for identifiers 3100 to 3690.
// It limits the data to the length in column 3, and ticks chkByte for a length that does not end
// in V. For identifier "01" with length 14 and the check digit box ticked, the limit becomes 13.
// On an existing part the box follows bGs1Opt; on a new part it starts ticked.
void TextPartDialog::gridEnterCell() {
  const int row = gridList->currentRow();
  const auto cell = [this, row](int column) {
    return gridList->item(row, column) != nullptr ? gridList->item(row, column)->text() : QString();
  };
  txtData->clear();
  const QString identifier = cell(0);
  const int number = ToInt32(Val(identifier));
  const bool decimals = number >= kFirstDecimalAi && number <= kLastDecimalAi;
  cmbKeta->setVisible(decimals);
  lblKeta->setVisible(decimals);
  if (decimals) cmbKeta->setCurrentIndex(0);
  const QString length = cell(3);
  int maxLength = ToInt32(Val(length));
  Filter(txtData).setMaxLength(maxLength);
  chkByte->setChecked(!length.endsWith(u'V'));
  if (!IsCheckDigitAi(identifier)) {
    chkEanDejit->hide();
    chkEanDejit->setChecked(false);
    if (cmbChkDejit->count() > 0) cmbChkDejit->setCurrentIndex(0);
  } else {
    chkEanDejit->show();
    chkEanDejit->setChecked(iPartsNum_ < 0 || std::as_const(document()).part(iPartsNum_).bGs1Opt == 1);
    if (!chkEanDejit->isChecked()) return;
    --maxLength;
    Filter(txtData).setMaxLength(maxLength);
  }
  if (optDataInput.chosen() == kModeVariable) txtDataLen->setText(QString::number(maxLength));
}

// The limit is worked out again from the row's length, one less when the check digit box is
// ticked. That also selects check method 1. In fixed mode typed data is cut to the new limit, for
// example from 14 characters down to 13. In variable mode txtDataLen shows the limit.
void TextPartDialog::eanCheckClicked() {
  const int row = gridList->currentRow();
  int maxLength = gridList->item(row, 3) != nullptr ? ToInt32(Val(gridList->item(row, 3)->text())) : 0;
  const bool fixed = optDataInput.chosen() == kModeFixed;
  if (chkEanDejit->isChecked()) {
    cmbChkDejit->setCurrentIndex(1);
    --maxLength;
    if (fixed) {
      Filter(txtData).setMaxLength(maxLength);
      txtData->setText(txtData->text().left(maxLength));
      return;
    }
  } else {
    cmbChkDejit->setCurrentIndex(0);
    if (fixed) {
      Filter(txtData).setMaxLength(maxLength);
      return;
    }
  }
  if (optDataInput.chosen() == kModeVariable) txtDataLen->setText(QString::number(maxLength));
}

// With any check method chosen, the link check-digit box is shown and ticked, and input is forced
// to one line. The date, special-character and multi-line options are disabled. Without a method,
// multi-line input is enabled again only on the plain face.
void TextPartDialog::checkMethodClicked() {
  const bool method = cmbChkDejit->currentIndex() > 0;
  link->chkLinkDejit->setVisible(method);
  link->chkLinkDejit->setChecked(method);
  if (method) optData.choose(0);
  optDataInput[kModeFixed]->setEnabled(true);
  optDataInput[1]->setEnabled(true);
  optDataInput[kModeDate]->setEnabled(!method);
  optDataInput[kModeSpecial]->setEnabled(!method);
  if (method) {
    optData[1]->setEnabled(false);
  } else if (iGaiji_ == TextFace::kPlain) {
    optData[1]->setEnabled(true);
  }
}

}  // namespace qlt
