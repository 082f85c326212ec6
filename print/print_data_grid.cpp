#include "print/print_data_grid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "content/dot_font.h"
#include "content/escape_notation.h"
#include "content/linked_data.h"
#include "content/numbering.h"
#include "content/parts_text.h"
#include "core/bar_types.h"
#include "core/cp932.h"
#include "core/document_slots.h"
#include "core/fixed_text.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/page_info.h"
#include "core/parts_list.h"
#include "core/parts_rec.h"
#include "core/print_data_change.h"
#include "core/registry.h"
#include "core/widgets/control_routines.h"
#include "content/print_data_handover.h"
#include "symbology/check_characters.h"
#include "symbology/matrix_size_tests.h"

namespace qlt {

namespace {

constexpr int kColumns = 4;
constexpr int kNameCol = 1;
constexpr int kInfoCol = 2;
constexpr int kDataCol = 3;
constexpr int kPartCol = 4;
constexpr int kMaxLengthRole = Qt::UserRole + 1;


const QString kCommentJa = QStringLiteral("コメント");
const QString kCommentEn = QStringLiteral("Comment");
const QString kByteJa = QStringLiteral("バイト数");
const QString kByteEn = QStringLiteral("Byte");
const QString kFixedMark = QStringLiteral("(固定)");
const QString kPDisp = QStringLiteral("PDisp");

int16_t ByteLimit(int16_t n, const QString& text) {
  return static_cast<int16_t>(GetMaxDataLen(n) + AnsiLength(text) - AnsiLength(ResolveEscapes(text)));
}

// The data byte count of the part's kind: what byte mode shows and a full fill first limits to.
int16_t DataByteCount(const PartsRec& part) {
  switch (part.iKind) {
    case PartKind::kText: return part.iVarLen[0];
    case PartKind::kBarcode: return part.iBarVarInLen;
    case PartKind::kBar2D: return part.iBar2DVarLen;
    default: return 0;
  }
}

QString VariableData(const PartsRec& part) {
  switch (part.iKind) {
    case PartKind::kText: return part.sVarLine[0];
    case PartKind::kBarcode: return part.sBarVarData;
    case PartKind::kBar2D: return part.sBar2DVarData;
    default: return {};
  }
}

}  // namespace

// The grid control: it asks the grid's rules before the active cell moves, keeps the active
// cell in the data column when it gets the focus, and hands Enter on the last row on.
class PrintDataTable : public QTableWidget {
 public:
  PrintDataTable(QWidget* parent, PrintDataGrid& grid) : QTableWidget(parent), grid_(grid) {}

  bool allowsMove(const QModelIndex& target) {
    if (!target.isValid()) return false;
    const QModelIndex current = currentIndex();
    if (current.isValid() && target.row() != current.row() && !grid_.rowLeave(target.row() + 1)) return false;
    return grid_.cellLeave(target.column() + 1, target.row() + 1);
  }

 protected:
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
    const QModelIndex target = QTableWidget::moveCursor(action, modifiers);
    if (target == currentIndex() || allowsMove(target)) return target;
    return currentIndex();
  }

  void mousePressEvent(QMouseEvent* event) override {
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
    const int row = grid_.activeRow();
    if (row >= 1) {
      grid_.setActiveCell(3, row);
      grid_.cellLeave(3, row);
    }
  }

  void keyPressEvent(QKeyEvent* event) override {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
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

// The data cell's editor: keys the part refuses never arrive, text beyond the cell's byte
// limit is refused, and every accepted change reaches the cell at once so that the limit of
// CODE-128 data can follow its escapes.
class DataCellDelegate : public QStyledItemDelegate {
 public:
  DataCellDelegate(QObject* parent, PrintDataGrid& grid) : QStyledItemDelegate(parent), grid_(grid) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    auto* editor = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(parent, option, index));
    if (editor == nullptr) return nullptr;
    editor->installEventFilter(const_cast<DataCellDelegate*>(this));
    connect(editor, &QLineEdit::textEdited, editor, [this, editor, index] {
      const int limit = index.data(kMaxLengthRole).toInt();
      if (AnsiLength(editor->text()) > limit) {
        const QString before = index.data(Qt::EditRole).toString();
        editor->setText(before);
        return;
      }
      const_cast<DataCellDelegate*>(this)->commitData(editor);
    });
    return editor;
  }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    auto* editor = qobject_cast<QLineEdit*>(object);
    if (editor != nullptr && event->type() == QEvent::KeyPress) {
      const QString typed = static_cast<QKeyEvent*>(event)->text();
      if (typed.size() == 1 && typed[0].isPrint() && !grid_.acceptsKey(typed[0], editor->text(), editor->cursorPosition())) {
        return true;
      }
    }
    if (editor != nullptr && event->type() == QEvent::KeyRelease) {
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

PrintDataGrid::PrintDataGrid(QWidget* parent, ControlCodePalette& palette, MultiLineEditor& editor)
    : table_(new PrintDataTable(parent, *this)),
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
  for (int col = 0; col < kColumns; ++col) table_->setHorizontalHeaderItem(col, new QTableWidgetItem());
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::AllEditTriggers);
  table_->setItemDelegateForColumn(kDataCol - 1, new DataCellDelegate(table_, *this));
  table_->setEnabled(false);
  QObject::connect(cmdDispChg_, &QPushButton::clicked, [this] { dispChgClicked(); });
  QObject::connect(cmdMulti_, &QPushButton::clicked, [this] { multiClicked(); });
  QObject::connect(cmbCtrlIn_, &QPushButton::clicked, [this] { ctrlInClicked(); });
  QObject::connect(cmdUndo_, &QPushButton::clicked, [this] { undoClicked(); });
  QObject::connect(cmdUp_, &QPushButton::clicked, [this] { upClicked(); });
  QObject::connect(cmdDown_, &QPushButton::clicked, [this] { downClicked(); });
}

PrintDataGrid::~PrintDataGrid() = default;

QTableWidget* PrintDataGrid::vaSpread() const { return table_; }

QTableWidgetItem* PrintDataGrid::item(int col, int row) const {
  if (row < 1 || row > table_->rowCount() || col < 1 || col > kColumns) return nullptr;
  return table_->item(row - 1, col - 1);
}

QString PrintDataGrid::cellText(int col, int row) const {
  const QTableWidgetItem* cell = item(col, row);
  return cell != nullptr ? cell->text() : QString();
}

void PrintDataGrid::setCellText(int col, int row, const QString& text) {
  if (row < 1 || col < 1 || col > kColumns) return;
  if (row > table_->rowCount()) table_->setRowCount(row);
  QTableWidgetItem* cell = item(col, row);
  if (cell == nullptr) {
    cell = new QTableWidgetItem();
    if (col != kDataCol) cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
    table_->setItem(row - 1, col - 1, cell);
  }
  cell->setText(text);
}

int PrintDataGrid::cellMaxLength(int row) const {
  const QTableWidgetItem* cell = item(kDataCol, row);
  return cell != nullptr ? cell->data(kMaxLengthRole).toInt() : 0;
}

bool PrintDataGrid::cellReadOnly(int row) const {
  const QTableWidgetItem* cell = item(kDataCol, row);
  return cell == nullptr || !(cell->flags() & Qt::ItemIsEditable);
}

int PrintDataGrid::activeRow() const { return table_->currentRow() + 1; }
int PrintDataGrid::activeCol() const { return table_->currentColumn() + 1; }

void PrintDataGrid::setActiveCell(int col, int row) {
  if (row >= 1 && row <= table_->rowCount()) table_->setCurrentCell(row - 1, col - 1);
}

QString PrintDataGrid::columnTitle(int col) const {
  const QTableWidgetItem* header = table_->horizontalHeaderItem(col - 1);
  return header != nullptr ? header->text() : QString();
}

bool PrintDataGrid::commentMode() const {
  const QString title = columnTitle(kInfoCol);
  return title == kCommentEn || title == kCommentJa;
}

void PrintDataGrid::setDisplayTitle(bool comment) {
  const bool english = LangFlag != 0;
  table_->horizontalHeaderItem(kInfoCol - 1)->setText(comment ? (english ? kCommentEn : kCommentJa)
                                                              : (english ? kByteEn : kByteJa));
}

int16_t PrintDataGrid::GetRowPartsNo(int row) const { return static_cast<int16_t>(cellText(kPartCol, row).toInt()); }

void PrintDataGrid::FillPrintDataGrid(int16_t mode) {
  const bool comment = commentMode();
  const int unit = QFontMetrics(table_->font()).horizontalAdvance(u'0');
  table_->setColumnWidth(kInfoCol - 1, qRound((comment ? 24.0 : 10.0) * unit));
  table_->setColumnWidth(kDataCol - 1, qRound((comment ? 33.5 : 47.5) * unit));

  int row = 1;
  const int16_t count = CountParts(DocNo);
  for (int16_t n = 0; n < count; ++n) {
    const PartsRec& part = Parts(DocNo, n);
    if (part.iDataMode != DataMode::kVariable) continue;
    if (item(kDataCol, row) == nullptr) setCellText(kDataCol, row, QString());
    QTableWidgetItem* data = item(kDataCol, row);
    data->setFlags(part.iMultiLine == 1 ? data->flags() & ~Qt::ItemIsEditable : data->flags() | Qt::ItemIsEditable);
    setCellText(kNameCol, row, TrimNull(part.sPartsName));
    QString bytes = QString::number(DataByteCount(part));
    if (part.iKind == PartKind::kText && part.iFixLength == 1) bytes += kFixedMark;
    setCellText(kInfoCol, row, comment ? TrimNull(part.sComment) : bytes);
    if (mode == 0) {
      data->setData(kMaxLengthRole, DataByteCount(part));
      data->setText(VariableData(part));
    }
    if (part.iKind == PartKind::kText) data->setFont(QFont(part.sFontName));
    setCellText(kPartCol, row, QString::number(n));
    data->setData(kMaxLengthRole, ByteLimit(n, data->text()));
    ++row;
  }
  iGridRows_ = static_cast<int16_t>(row - 1);
  table_->setEnabled(iGridRows_ > 0);
}

void PrintDataGrid::UpdateRowMaxLen() {
  const int row = activeRow();
  const int16_t n = GetRowPartsNo(row);
  const PartsRec& part = Parts(DocNo, n);
  if (!BarTypeHas(part.iBarType, BarCap::kCodeSets)) return;
  QTableWidgetItem* data = item(kDataCol, row);
  if (data == nullptr) return;
  const QString text = data->text();
  const int16_t limit = ByteLimit(n, text);
  if (limit == cellMaxLength(row)) return;
  data->setData(kMaxLengthRole, limit);
  data->setText(text);
  if (auto* editor = qobject_cast<QLineEdit*>(table_->indexWidget(table_->currentIndex()))) {
    editor->deselect();
    editor->setCursorPosition(static_cast<int>(text.size()));
  }
}

void PrintDataGrid::StorePrintData() {
  PageInfos[DocNo].iCountMode = countsPages() ? 0 : 1;
  bool linkSource = false;
  for (int row = 1; !cellText(kNameCol, row).isEmpty(); ++row) {
    const int16_t n = GetRowPartsNo(row);
    const QString text = cellText(kDataCol, row);
    PartsRec& part = Parts(DocNo, n);
    const auto bytes = static_cast<int16_t>(AnsiLength(text));
    switch (part.iKind) {
      case PartKind::kText:
        part.sVarLine[0] = text;
        part.iVarInLen[0] = bytes;
        break;
      case PartKind::kBarcode:
        part.sBarVarData = text;
        part.sBarPrint = text;
        part.iBarVarLen = bytes;
        break;
      case PartKind::kBar2D:
        part.sBar2DVarData = text;
        part.sBar2DPrint = text;
        part.iBar2DPrintLen = bytes;
        break;
      default:
        break;
    }
    if (part.iLinkSource == 1) linkSource = true;
  }
  if (linkSource) UpdateLinkedParts(LinkMode::kPrinting);
}

int16_t PrintDataGrid::CheckPrintData(int16_t mode) {
  for (int row = 1; !cellText(kNameCol, row).isEmpty(); ++row) {
    const QString data = cellText(kDataCol, row);
    const int16_t n = GetRowPartsNo(row);
    PartsRec& part = Parts(DocNo, n);
    int16_t message = 0;
    const int16_t type = part.iBarType;
    if (BarTypeHas(type, BarCap::kEscapes) && part.iCode128Set != CodeSet::kAuto) {
      const int16_t result = CheckEscapeText(data, part.iCode128Set, BarTypeHas(type, BarCap::kFullAscii) ? 1 : 0);
      if (result == -1) message = 122;
      if (result == -2 && part.iCheckOpt < 2) message = 123;
    }
    if (message == 0 && part.iKind == PartKind::kText && part.iDotFont == 1 && CheckDotFontText(data) == -1) {
      message = 128;
    }
    if (message == 0 && part.iCheckDigit != 0 && CheckBarChars(data, part.iCheckDigit) == -1) message = 129;
    if (message == 0 && (part.iBar2DKind == 3 || part.iBar2DKind == 4) &&
        TestMatrixSize(data, part.lDmSize_R, part.lDmSize_C) == 0) {
      message = 122;
    }
    if (message == 0 && mode == 1 && part.iFixLength == 1 && AnsiLength(data) != cellMaxLength(row)) message = 125;
    if (message == 0 && part.iNumbering == 1) {
      if (part.iNumAutoStart == 1) {
        part.dNumStart = GetNumStartPos(part.iNumPattern, data, part.iNumInput, part.sNumAlphabet);
      }
      if (CheckNumberingPram(part.iNumPattern, data, static_cast<int16_t>(part.dNumStart),
                             static_cast<int16_t>(part.dNumLength), part.iNumInput, TrimNull(part.sNumMax),
                             TrimNull(part.sNumReset), part.sNumSkip, part.sNumAlphabet) == 0) {
        message = 103;
      }
    }
    if (message == 0 && part.iLinkSource == 1) {
      const int16_t result = CheckLinkSrcValue(data, cellText(kNameCol, row));
      if (result == -1) message = 107;
      if (result == -2) message = 123;
    }
    if (message != 0) {
      ShowMessage(message, 0);
      table_->setFocus();
      setActiveCell(kDataCol, row);
      return -1;
    }
  }
  return 0;
}

void PrintDataGrid::ClearPrintDataGrid() {
  for (int row = 1; row <= iGridRows_; ++row) {
    for (int col = 1; col <= kColumns; ++col) {
      if (QTableWidgetItem* cell = item(col, row)) cell->setText(QString());
    }
  }
}

void PrintDataGrid::SetMultiLineData(int16_t n) {
  PartsRec& part = Parts(DocNo, n);
  QString shown;
  if (part.iKind == PartKind::kText) {
    for (int i = 0; i < kTextLines; ++i) {
      part.sVarLine[i] = MultiLineWork.sLine[i];
      part.iVarInLen[i] = MultiLineWork.iLineLen[i];
    }
    part.iVarCount = MultiLineWork.iLineCount;
    shown = part.sVarLine[0];
  } else if (part.iKind == PartKind::kBar2D) {
    part.sBar2DVarData = MultiLineWork.sBar2DData;
    shown = part.sBar2DVarData;
  } else {
    return;
  }
  setCellText(kDataCol, activeRow(), shown);
}

void PrintDataGrid::SetDispColumnTitle() {
  QString value;
  RegGetString(RegRoot::LocalMachine, kSettingsKey, kPDisp, value);
  if (!value.isEmpty() && value != u"0") {
    setDisplayTitle(true);
  } else {
    setDisplayTitle(false);
    if (value.isEmpty()) RegSetString(RegRoot::LocalMachine, kSettingsKey, kPDisp, QStringLiteral("0"));
  }
}

void PrintDataGrid::SaveDispMode() {
  const QString title = columnTitle(kInfoCol);
  RegSetString(RegRoot::LocalMachine, kSettingsKey, kPDisp,
               title == kByteEn || title == kByteJa ? QStringLiteral("0") : QStringLiteral("1"));
}

void PrintDataGrid::SetSpreadFocus(int16_t iPartsNo) {
  for (int row = 1; row <= iGridRows_; ++row) {
    if (GetRowPartsNo(row) == iPartsNo) {
      setActiveCell(kDataCol, row);
      return;
    }
  }
}

void PrintDataGrid::dispChgClicked() {
  table_->setUpdatesEnabled(false);
  setDisplayTitle(!commentMode());
  FillPrintDataGrid(1);
  table_->setUpdatesEnabled(true);
}

void PrintDataGrid::multiClicked() {
  const int16_t n = GetRowPartsNo(activeRow());
  GetPrintDataPram(n, 1);
  MultiLineWork.iKind = Parts(DocNo, n).iKind;
  editor_.showModal();
  SetMultiLineData(n);
}

void PrintDataGrid::ctrlInClicked() {
  palette_.StartCtrlDisp(1, [this](const QString& codeName) {
    const int row = activeRow();
    if (row < 1) return;
    setCellText(activeCol() < 1 ? kDataCol : activeCol(), row,
                cellText(activeCol() < 1 ? kDataCol : activeCol(), row) + QStringLiteral("@<") + codeName +
                    QStringLiteral(">"));
  });
  UpdateRowMaxLen();
}

void PrintDataGrid::undoClicked() {
  for (int row = 1; !cellText(kNameCol, row).isEmpty(); ++row) {
    setCellText(kDataCol, row, Parts(DocNo, GetRowPartsNo(row)).sDataText);
  }
}

void PrintDataGrid::movePart(int direction) {
  StorePrintData();
  const int row = activeRow();
  const QString partText = cellText(kPartCol, row);
  if (partText.isEmpty()) return;
  const int16_t n = static_cast<int16_t>(partText.toInt());
  const int16_t count = CountParts(DocNo);
  int neighbour = -1;
  for (int k = n + direction; k >= 0 && k < count; k += direction) {
    if (Parts(DocNo, k).iDataMode == DataMode::kVariable) {
      neighbour = k;
      break;
    }
  }
  if (neighbour >= 0) {
    std::swap(Parts(DocNo, neighbour), Parts(DocNo, n));
    setActiveCell(activeCol(), row + direction);
  }
  FillPrintDataGrid(0);
}

void PrintDataGrid::upClicked() { movePart(-1); }
void PrintDataGrid::downClicked() { movePart(1); }

void PrintDataGrid::setButtonsForRow(int row, bool cellRule) {
  const PartsRec& part = Parts(DocNo, GetRowPartsNo(row));
  cmdMulti_->setEnabled(false);
  cmbCtrlIn_->setEnabled(false);
  if (part.iKind == PartKind::kBarcode) {
    const bool code128 = BarTypeHas(part.iBarType, BarCap::kCodeSets);
    const bool enable = cellRule ? (code128 && (part.iCode128Set == CodeSet::kA || part.iCode128Set == CodeSet::kAuto)) ||
                                       BarTypeHas(part.iBarType, BarCap::kFullAscii)
                                 : code128 && part.iCode128Set == CodeSet::kA;
    cmbCtrlIn_->setEnabled(enable);
  } else if (part.iKind == PartKind::kBar2D) {
    if (part.iBar2DKind >= 3 && part.iBar2DKind <= 6) {
      cmbCtrlIn_->setEnabled(part.iQrMode == 1 || part.iQrMode == 3);
    } else if (part.iBar2DKind >= 0 && part.iBar2DKind <= 2) {
      cmbCtrlIn_->setEnabled(part.iQrMode == 3);
    }
  }
  if (part.iMultiLine == 1) {
    cmdMulti_->setEnabled(true);
    cmbCtrlIn_->setEnabled(false);
  } else {
    cmdMulti_->setEnabled(false);
  }
}

bool PrintDataGrid::cellLeave(int col, int row) {
  if (row > iGridRows_ || row < 1 || col < 1 || col == kNameCol || col == kInfoCol || col == kPartCol) return false;
  setButtonsForRow(row, true);
  return true;
}

bool PrintDataGrid::rowLeave(int row) {
  if (row > iGridRows_ || row < 1) return false;
  setButtonsForRow(row, false);
  return true;
}

bool PrintDataGrid::acceptsKey(QChar key, const QString& text, int caret) const {
  const std::optional<int16_t> code = AnsiCode(key.unicode());
  if (!code) return false;
  return IsPartsKeyRejected(GetRowPartsNo(activeRow()), *code, text, caret) != -1;
}

}  // namespace qlt
