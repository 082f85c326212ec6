#pragma once
// The print-data grid of the print window (vaSpread) with its buttons: the view of the
// window's per-print data (print/print_data_set.h), one row per part of the current document
// whose data is entered at print time, showing its name, its comment or byte count, its print
// data (the only column the user edits) and its part number. What the user types reaches the
// data set at once; whatever the data set changes shows at once.
//
// Columns and rows are counted from 1 as the grid's users count them; row 0 is the titles.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "print/print_data_seams.h"
#include "print/print_data_set.h"

class QPushButton;
class QTableWidget;
class QWidget;

namespace qlt {

class Document;

class PrintDataTable;

class PrintDataGrid {
 public:
  // The grid of the per-print data of `doc` and its buttons, children of `parent`; the
  // document, the palette and the editor stay the caller's.
  PrintDataGrid(Document& doc, QWidget* parent, ControlCodePalette& palette, MultiLineEditor& editor);
  ~PrintDataGrid();
  PrintDataGrid(const PrintDataGrid&) = delete;
  PrintDataGrid& operator=(const PrintDataGrid&) = delete;

  // The data the grid shows.
  PrintDataSet& data() { return data_; }
  // Up, Down and Change, which act on rows: usable only while the grid has some.
  std::array<QPushButton*, 3> rowButtons() const;

  QTableWidget* vaSpread() const;
  QPushButton* cmdDispChg() const { return cmdDispChg_; }
  QPushButton* cmdMulti() const { return cmdMulti_; }
  QPushButton* cmbCtrlIn() const { return cmbCtrlIn_; }
  QPushButton* cmdUndo() const { return cmdUndo_; }
  QPushButton* cmdUp() const { return cmdUp_; }
  QPushButton* cmdDown() const { return cmdDown_; }

  // Whether the print window's count is in pages (optPage(0)); StorePrintData stores it.
  std::function<bool()> countsPages = [] { return true; };

  int16_t iGridRows() const { return data_.iGridRows(); }

  // The routines of the data set, the grid's columns sized and its cell made active where the
  // user has to act.
  void FillPrintDataGrid(int16_t mode);
  int16_t CheckPrintData(int16_t mode);
  void StorePrintData();
  void ClearPrintDataGrid();
  int16_t GetRowPartsNo(int row) const;
  void UpdateRowMaxLen();
  void SetMultiLineData(int16_t part);
  void SetDispColumnTitle();
  void SaveDispMode();

  // Button handlers.
  void dispChgClicked();
  void multiClicked();
  void ctrlInClicked();
  void undoClicked();
  void upClicked();
  void downClicked();

  // The rules that decide whether the active cell may move to (col, row), and that set the
  // two buttons for the row's part when it may. True when the move is allowed.
  bool cellLeave(int col, int row);
  bool rowLeave(int row);

  // Cell access, 1-based.
  QString cellText(int col, int row) const;
  void setCellText(int col, int row, const QString& text);
  // The longest data, in CP932 bytes, the data cell of the row takes.
  int cellMaxLength(int row) const;
  // The bytes of the row's data the document file keeps; 0 when it keeps any length.
  int storedFieldBytes(int row) const;
  bool cellReadOnly(int row) const;
  int activeRow() const;
  int activeCol() const;
  // Makes (col, row) the active cell from code; the leave rules do not run.
  void setActiveCell(int col, int row);
  QString columnTitle(int col) const;

  // The key filter of the data cells: false when the key (a character typed at `caret` into
  // the active row's data `text`) must be discarded.
  bool acceptsKey(QChar key, const QString& text, int caret) const;

 private:
  // Shows every row of the data set.
  void showRows();
  void setDisplayTitle(bool comment);
  void setButtonsForRow(int row, bool cellRule);
  void movePart(int direction);

  PrintDataSet data_;
  PrintDataTable* table_;
  QPushButton* cmdDispChg_;
  QPushButton* cmdMulti_;
  QPushButton* cmbCtrlIn_;
  QPushButton* cmdUndo_;
  QPushButton* cmdUp_;
  QPushButton* cmdDown_;
  ControlCodePalette& palette_;
  MultiLineEditor& editor_;
  bool showing_ = false;
};

}  // namespace qlt
