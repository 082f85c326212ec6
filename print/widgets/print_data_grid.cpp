/*
 * Shows the print data of a document's parts in a table and edits it in place, with buttons to
 * switch the info column, edit multi-line data, insert control codes, undo and move parts. data_
 * owns the rows and the table only mirrors it: data_ calls showRows after each change, and each
 * user edit goes straight back into data_ through itemChanged. PrintDataTable asks cellLeave and
 * rowLeave before the current cell moves, and those checks also set the part's buttons.
 * DataCellDelegate checks each key and edit of a data cell.
 */
#include "print/widgets/print_data_grid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>
#include <utility>

#include "content/parts_text.h"
#include "symbology/bar2d_descriptor.h"
#include "symbology/bar_type_descriptor.h"
#include "core/cp932.h"
#include "core/document.h"
#include "core/globals.h"
#include "core/print_data_change.h"
#include "core/user_language_text.h"
#include "core/widgets/control_routines.h"
#include "core/widgets/refused_keys.h"
#include "content/print_data_handover.h"

namespace qlt {

namespace {

// PrintDataSet columns are 1-based, so each call to the table subtracts 1.
constexpr int kColumns = PrintDataSet::kColumns;
constexpr int kNameCol = PrintDataSet::kNameCol;
constexpr int kInfoCol = PrintDataSet::kInfoCol;
constexpr int kDataCol = PrintDataSet::kDataCol;
constexpr int kPartCol = PrintDataSet::kPartCol;
// An item data role that holds a data cell's byte limit. showRows sets it and the editor reads it
// on every edit.
constexpr int kMaxLengthRole = Qt::UserRole + 1;

const QString kCommentJa = QStringLiteral("コメント");
const QString kCommentEn = QStringLiteral("Comment");
const QString kByteJa = QStringLiteral("バイト数");
const QString kByteEn = QStringLiteral("Byte");

}  // namespace

// The grid control: it asks the grid's rules before the active cell moves, keeps the active
// cell in the data column when it gets the focus, and hands Enter on the last row on.
class PrintDataTable : public QTableWidget {
 public:
  PrintDataTable(QWidget* parent, PrintDataGrid& grid) : QTableWidget(parent), grid_(grid) {}

  // Both checks get the target's 1-based row and column. A target outside the table is refused,
  // and rowLeave is asked only when the row changes.
  bool allowsMove(const QModelIndex& target) {
    if (!target.isValid()) return false;
    const QModelIndex current = currentIndex();
    if (current.isValid() && target.row() != current.row() && !grid_.rowLeave(target.row() + 1)) return false;
    return grid_.cellLeave(target.column() + 1, target.row() + 1);
  }

 protected:
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
    const QModelIndex target = QTableWidget::moveCursor(action, modifiers);
    // A refused move leaves the current cell where it is.
    if (target == currentIndex() || allowsMove(target)) return target;
    return currentIndex();
  }

  void mousePressEvent(QMouseEvent* event) override {
    // A refused press is swallowed, so the click neither selects a cell nor starts an edit. A
    // press outside any cell is refused as well, because its index is invalid.
    if (!allowsMove(indexAt(event->position().toPoint()))) {
      event->accept();
      return;
    }
    QTableWidget::mousePressEvent(event);
  }

  void mouseDoubleClickEvent(QMouseEvent* event) override {
    if (!allowsMove(indexAt(event->position().toPoint()))) {
      event->accept();
      return;
    }
    QTableWidget::mouseDoubleClickEvent(event);
  }

  void focusInEvent(QFocusEvent* event) override {
    QTableWidget::focusInEvent(event);
    // The sheet always has an active cell: the first row's until another is chosen.
    const int row = std::max(grid_.activeRow(), 1);
    if (row <= grid_.iGridRows()) {
      grid_.setActiveCell(3, row);
      // Called for its effect: it sets the Multi and control-code buttons for the row.
      grid_.cellLeave(3, row);
    }
  }

  void keyPressEvent(QKeyEvent* event) override {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the last row is swallowed when EnterToTab(13) returns -1. Every other key, and
    // Enter on any other row, goes to the table.
    if (enter && grid_.activeRow() == grid_.iGridRows() && EnterToTab(13) == -1) {
      event->accept();
      return;
    }
    QTableWidget::keyPressEvent(event);
  }

 private:
  PrintDataGrid& grid_;
};

namespace {

// Why a data cell of `most` bytes takes no more: the part takes no more, or the document keeps no
// more of its data (`storedBytes`, 0 when it keeps any length).
QString CellFullText(int most, int storedBytes) {
  // For example, a limit of 20 when the document keeps any length (0) gives the part's message,
  // and a limit of 20 with 20 stored bytes gives the document's message.
  if (most != storedBytes) return TooManyBytesText(most, LangFlag);
  return UserText(u"文書に保存できるのはこのデータの %1 バイトまでです（エスケープは書いたとおりに数えます）",
                  u"The document keeps at most %1 bytes of this data (escapes count as written)")
      .arg(most);
}

// The data cell's editor: keys the part refuses never arrive, text beyond the cell's byte
// limit is refused, and every accepted change reaches the cell at once so that the limit of
// CODE-128 data can follow its escapes.
class DataCellDelegate : public QStyledItemDelegate {
 public:
  DataCellDelegate(QObject* parent, PrintDataGrid& grid) : QStyledItemDelegate(parent), grid_(grid) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // Only a line-edit editor gets these checks; for any other type no editor is returned.
    auto* editor = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(parent, option, index));
    if (editor == nullptr) return nullptr;
    editor->installEventFilter(const_cast<DataCellDelegate*>(this));
    // textEdited fires only for user edits, so the setText below does not re-enter this handler.
    connect(editor, &QLineEdit::textEdited, editor, [this, editor, index] {
      const int limit = index.data(kMaxLengthRole).toInt();
      if (AnsiLength(editor->text()) > limit) {
        // The model still holds the last accepted text because every accepted edit is committed at
        // once below; without that commit, the revert would also drop earlier typing.
        const QString before = index.data(Qt::EditRole).toString();
        editor->setText(before);
        TellRefusedKey(editor, CellFullText(limit, grid_.storedFieldBytes(index.row() + 1)));
        return;
      }
      // The commit writes the item, and its itemChanged hands the text to data_.
      const_cast<DataCellDelegate*>(this)->commitData(editor);
    });
    return editor;
  }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    auto* editor = qobject_cast<QLineEdit*>(object);
    if (editor != nullptr && event->type() == QEvent::KeyPress) {
      const QString typed = static_cast<QKeyEvent*>(event)->text();
      const QString text = editor->text();
      const int caret = editor->cursorPosition();
      // Only a single printable character is checked. A refused key is consumed, and the message
      // lists what acceptsKey would take at this caret.
      if (typed.size() == 1 && typed[0].isPrint() && !grid_.acceptsKey(typed[0], text, caret)) {
        const auto takes = [&](QChar c) { return grid_.acceptsKey(c, text, caret); };
        TellRefusedKey(editor, RefusedKeyText(typed[0], AcceptedCharactersText(takes, LangFlag), LangFlag));
        return true;
      }
    }
    if (editor != nullptr && event->type() == QEvent::KeyRelease) {
      // After the key has been handled, the row's byte limit is recomputed from the new text.
      const bool handled = QStyledItemDelegate::eventFilter(object, event);
      grid_.UpdateRowMaxLen();
      return handled;
    }
    return QStyledItemDelegate::eventFilter(object, event);
  }

 private:
  PrintDataGrid& grid_;
};

}  // namespace

PrintDataGrid::PrintDataGrid(Document& doc, QWidget* parent, ControlCodePalette& palette, MultiLineEditor& editor)
    : data_(doc),
      table_(new PrintDataTable(parent, *this)),
      cmdDispChg_(new QPushButton(parent)),
      cmdMulti_(new QPushButton(parent)),
      cmbCtrlIn_(new QPushButton(parent)),
      cmdUndo_(new QPushButton(parent)),
      cmdUp_(new QPushButton(parent)),
      cmdDown_(new QPushButton(parent)),
      palette_(palette),
      editor_(editor) {
  table_->setObjectName(QStringLiteral("vaSpread"));
  cmdDispChg_->setObjectName(QStringLiteral("cmdDispChg"));
  cmdMulti_->setObjectName(QStringLiteral("cmdMulti"));
  cmbCtrlIn_->setObjectName(QStringLiteral("cmbCtrlIn"));
  cmdUndo_->setObjectName(QStringLiteral("cmdUndo"));
  cmdUp_->setObjectName(QStringLiteral("cmdUp"));
  cmdDown_->setObjectName(QStringLiteral("cmdDown"));
  table_->setColumnCount(kColumns);
  // Header items are created up front so that setDisplayTitle can set their text directly.
  for (int col = 0; col < kColumns; ++col) table_->setHorizontalHeaderItem(col, new QTableWidgetItem());
  // The part number of a row is the program's own: kept, never shown.
  table_->setColumnHidden(PrintDataSet::kPartCol - 1, true);
  // These buttons and the table stay disabled until showRows finds rows.
  for (QPushButton* button : rowButtons()) button->setEnabled(false);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::AllEditTriggers);
  table_->setItemDelegateForColumn(kDataCol - 1, new DataCellDelegate(table_, *this));
  table_->setEnabled(false);
  data_.changed = [this] { showRows(); };
  // A row that data_ refuses to leave gets the focus back on its data cell.
  data_.refused = [this](int row) {
    table_->setFocus();
    setActiveCell(kDataCol, row);
  };
  // What the user types reaches the data at once.
  QObject::connect(table_, &QTableWidget::itemChanged, [this](QTableWidgetItem* changed) {
    // showing_ is set while showRows writes cells, so the table's own writes are not sent back to
    // data_.
    if (!showing_) data_.setCellText(changed->column() + 1, changed->row() + 1, changed->text());
  });
  QObject::connect(cmdDispChg_, &QPushButton::clicked, [this] { dispChgClicked(); });
  QObject::connect(cmdMulti_, &QPushButton::clicked, [this] { multiClicked(); });
  QObject::connect(cmbCtrlIn_, &QPushButton::clicked, [this] { ctrlInClicked(); });
  QObject::connect(cmdUndo_, &QPushButton::clicked, [this] { undoClicked(); });
  QObject::connect(cmdUp_, &QPushButton::clicked, [this] { upClicked(); });
  QObject::connect(cmdDown_, &QPushButton::clicked, [this] { downClicked(); });
}

PrintDataGrid::~PrintDataGrid() = default;

QTableWidget* PrintDataGrid::vaSpread() const { return table_; }

void PrintDataGrid::showRows() {
  showing_ = true;
  // Rows are added when data_ has more of them and are never removed here.
  if (table_->rowCount() < data_.rowCount()) table_->setRowCount(data_.rowCount());
  for (int row = 1; row <= data_.rowCount(); ++row) {
    for (int col = 1; col <= kColumns; ++col) {
      QTableWidgetItem* cell = table_->item(row - 1, col - 1);
      if (cell == nullptr) {
        cell = new QTableWidgetItem();
        // Each cell is created once, and only data-column cells can be editable; their editability
        // is set per row below.
        if (col != kDataCol) cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
        table_->setItem(row - 1, col - 1, cell);
      }
      if (cell->text() != data_.cellText(col, row)) cell->setText(data_.cellText(col, row));
    }
    QTableWidgetItem* data = table_->item(row - 1, kDataCol - 1);
    // Editability, byte limit and font are reapplied on every call.
    data->setFlags(data_.cellReadOnly(row) ? data->flags() & ~Qt::ItemIsEditable : data->flags() | Qt::ItemIsEditable);
    data->setData(kMaxLengthRole, data_.cellMaxLength(row));
    // An empty font name keeps the font the cell already had.
    if (!data_.cellFont(row).isEmpty()) data->setFont(QFont(data_.cellFont(row)));
  }
  // Enabling follows data_.iGridRows(), not the table's row count.
  const bool rows = data_.iGridRows() > 0;
  table_->setEnabled(rows);
  for (QPushButton* button : rowButtons()) button->setEnabled(rows);
  showing_ = false;
}

// Multi and the control-code button are left out of this set; setButtonsForRow sets them for each
// part.
std::array<QPushButton*, 3> PrintDataGrid::rowButtons() const { return {cmdUp_, cmdDown_, cmdDispChg_}; }

QString PrintDataGrid::cellText(int col, int row) const { return data_.cellText(col, row); }

void PrintDataGrid::setCellText(int col, int row, const QString& text) {
  data_.setCellText(col, row, text);
  showRows();
}

int PrintDataGrid::cellMaxLength(int row) const { return data_.cellMaxLength(row); }

int PrintDataGrid::storedFieldBytes(int row) const { return data_.storedFieldBytes(row); }

bool PrintDataGrid::cellReadOnly(int row) const { return data_.cellReadOnly(row); }

int PrintDataGrid::activeRow() const { return table_->currentRow() + 1; }
int PrintDataGrid::activeCol() const { return table_->currentColumn() + 1; }

void PrintDataGrid::setActiveCell(int col, int row) {
  // Rows outside the table are ignored.
  if (row >= 1 && row <= table_->rowCount()) table_->setCurrentCell(row - 1, col - 1);
}

QString PrintDataGrid::columnTitle(int col) const {
  const QTableWidgetItem* header = table_->horizontalHeaderItem(col - 1);
  return header != nullptr ? header->text() : QString();
}

void PrintDataGrid::setDisplayTitle(bool comment) {
  const bool english = LangFlag != 0;
  table_->horizontalHeaderItem(kInfoCol - 1)->setText(comment ? (english ? kCommentEn : kCommentJa)
                                                              : (english ? kByteEn : kByteJa));
}

int16_t PrintDataGrid::GetRowPartsNo(int row) const { return data_.GetRowPartsNo(row); }

void PrintDataGrid::FillPrintDataGrid(int16_t mode) {
  const bool comment = data_.commentMode();
  // Widths are counted in advances of the digit 0. Both modes total 57.5 (24 + 33.5 and 10 +
  // 47.5), so switching only moves width between the info and data columns.
  const int unit = QFontMetrics(table_->font()).horizontalAdvance(u'0');
  table_->setColumnWidth(kInfoCol - 1, qRound((comment ? 24.0 : 10.0) * unit));
  table_->setColumnWidth(kDataCol - 1, qRound((comment ? 33.5 : 47.5) * unit));
  data_.FillPrintDataGrid(mode);
}

void PrintDataGrid::UpdateRowMaxLen() {
  // Nothing is redrawn unless data_ reports that the active row's limit changed.
  if (!data_.UpdateRowMaxLen(activeRow())) return;
  showRows();
  // After the redraw, an open editor loses its selection and gets its caret at the end of the
  // text.
  if (auto* editor = qobject_cast<QLineEdit*>(table_->indexWidget(table_->currentIndex()))) {
    editor->deselect();
    editor->setCursorPosition(static_cast<int>(editor->text().size()));
  }
}

void PrintDataGrid::StorePrintData() { data_.StorePrintData(countsPages()); }

int16_t PrintDataGrid::CheckPrintData(int16_t mode) { return data_.CheckPrintData(mode); }

void PrintDataGrid::ClearPrintDataGrid() { data_.ClearPrintDataGrid(); }

void PrintDataGrid::SetMultiLineData(int16_t n) { data_.SetMultiLineData(n, activeRow()); }

void PrintDataGrid::SetDispColumnTitle() {
  data_.SetDispColumnTitle();
  setDisplayTitle(data_.commentMode());
}

void PrintDataGrid::SaveDispMode() { data_.SaveDispMode(); }

void PrintDataGrid::dispChgClicked() {
  // Updates are held off while the mode, the header and every row change, so the table repaints
  // once.
  table_->setUpdatesEnabled(false);
  data_.setCommentMode(!data_.commentMode());
  setDisplayTitle(data_.commentMode());
  FillPrintDataGrid(1);
  table_->setUpdatesEnabled(true);
}

void PrintDataGrid::multiClicked() {
  const int16_t n = GetRowPartsNo(activeRow());
  // The order matters: the part's data is loaded for the multi-line editor, the part kind is set,
  // the editor runs modally, and only after it closes is the result written to the active row.
  GetPrintDataPram(data_.document(), n, 1);
  MultiLineWork.iKind = std::as_const(data_.document()).part(n).iKind;
  editor_.showModalOn(data_.document());
  SetMultiLineData(n);
}

void PrintDataGrid::ctrlInClicked() {
  // The callback appends the chosen code name as "@<name>" to the active cell, or to the data
  // column when there is no current column. With no active row it does nothing.
  palette_.StartCtrlDisp(1, [this](const QString& codeName) {
    const int row = activeRow();
    if (row < 1) return;
    const int col = activeCol() < 1 ? kDataCol : activeCol();
    const QString appended = cellText(col, row) + QStringLiteral("@<") + codeName + QStringLiteral(">");
    // An escape may pass the part's own limit, never what the document keeps of the data.
    const int stored = col == kDataCol ? storedFieldBytes(row) : 0;
    if (stored > 0 && AnsiLength(appended) > stored) {
      TellRefusedKey(table_, CellFullText(stored, stored));
      return;
    }
    setCellText(col, row, appended);
  });
  // Runs as soon as StartCtrlDisp returns.
  UpdateRowMaxLen();
}

void PrintDataGrid::undoClicked() { data_.undoData(); }

void PrintDataGrid::movePart(int direction) {
  const int row = activeRow();
  const int moved = data_.movePart(row, direction, countsPages());
  // data_ returns the part's new row, and the current cell follows it when the part moved.
  if (moved != row) setActiveCell(activeCol(), moved);
}

void PrintDataGrid::upClicked() { movePart(-1); }
void PrintDataGrid::downClicked() { movePart(1); }

void PrintDataGrid::setButtonsForRow(int row, bool cellRule) {
  const PartsRec& part = std::as_const(data_.document()).part(GetRowPartsNo(row));
  // Both buttons start disabled, so a part of any other kind gets neither.
  cmdMulti_->setEnabled(false);
  cmbCtrlIn_->setEnabled(false);
  if (part.iKind == PartKind::kBarcode) {
    const BarTypeDescriptor* descriptor = FindBarType(part.iBarType);
    // A bar type without a descriptor or without a control-code rule gets no control-code button.
    cmbCtrlIn_->setEnabled(descriptor != nullptr && descriptor->controlCodes != nullptr &&
                           descriptor->controlCodes(part.iCode128Set, cellRule));
  } else if (part.iKind == PartKind::kBar2D) {
    cmbCtrlIn_->setEnabled(Bar2DControlCodes(part.iBar2DKind, part.iQrMode));
  }
  // A multi-line part always gets Multi and never the control-code button, whatever the checks
  // above decided.
  if (part.iMultiLine == 1) {
    cmdMulti_->setEnabled(true);
    cmbCtrlIn_->setEnabled(false);
  } else {
    cmdMulti_->setEnabled(false);
  }
}

bool PrintDataGrid::cellLeave(int col, int row) {
  // Refuses rows outside 1 to iGridRows and the name, info and part columns; any other column is
  // accepted. cellRule is true here and false in rowLeave.
  if (row > iGridRows() || row < 1 || col < 1 || col == kNameCol || col == kInfoCol || col == kPartCol) return false;
  setButtonsForRow(row, true);
  return true;
}

bool PrintDataGrid::rowLeave(int row) {
  if (row > iGridRows() || row < 1) return false;
  setButtonsForRow(row, false);
  return true;
}

bool PrintDataGrid::acceptsKey(QChar key, const QString& text, int caret) const {
  const std::optional<int16_t> code = AnsiCode(key.unicode());
  if (!code) return false;
  // A character with no ANSI code is refused outright. Otherwise a -1 from IsPartsKeyRejected
  // means refused and any other value accepted, checked against the active row's part.
  return IsPartsKeyRejected(data_.document(), GetRowPartsNo(activeRow()), *code, text, caret) != -1;
}

}  // namespace qlt
