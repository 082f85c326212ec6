#pragma once
// The per-print data of a document: one row per part whose data is entered at print
// time, with its name, its comment or byte count, its print data (the only cell the user edits)
// and its part number; the checks of the typed data and their storing into the parts. A print
// run works on it; the print window's grid shows and edits it.
//
// Rows and columns are counted from 1 as the grid's users count them. Rows are never taken
// away: a row beyond the ones filled keeps what it held.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace qlt {

class Document;

class PrintDataSet {
 public:
  // The set of `doc`, which stays the caller's and outlives the set.
  explicit PrintDataSet(Document& doc) : doc_(&doc) {}
  // The document whose parts the rows show and take the data.
  Document& document() const { return *doc_; }

  static constexpr int kNameCol = 1;
  static constexpr int kInfoCol = 2;  // the comment, or the data's byte count
  static constexpr int kDataCol = 3;
  static constexpr int kPartCol = 4;
  static constexpr int kColumns = 4;

  // Called after every change the set makes to its rows itself (not after setCellText), and
  // after a check refused the data of a row.
  std::function<void()> changed = [] {};
  std::function<void(int row)> refused = [](int) {};

  int rowCount() const { return static_cast<int>(rows_.size()); }
  // The rows FillPrintDataGrid filled last.
  int16_t iGridRows() const { return iGridRows_; }

  // A cell's text; empty outside the rows held. Setting one outside them adds rows.
  QString cellText(int col, int row) const;
  void setCellText(int col, int row, const QString& text);
  // The longest data, in CP932 bytes, the data cell of the row takes; 0 outside the rows held.
  int cellMaxLength(int row) const;
  // The bytes of the row's data the document file keeps, escapes counted as written; 0 when its
  // field takes any length (and outside the rows held).
  int storedFieldBytes(int row) const;
  // Whether the data cell is typed in the multi-line editor only; true outside the rows held.
  bool cellReadOnly(int row) const;
  // The font a text part's data shows in; empty until the row held a text part.
  QString cellFont(int row) const;

  // Whether column 2 shows comments (else byte counts).
  bool commentMode() const { return commentMode_; }
  void setCommentMode(bool comment) { commentMode_ = comment; }
  // The display mode of the setting PDisp (written as "0", bytes, when missing), and back.
  void SetDispColumnTitle();
  void SaveDispMode() const;

  // Fills the rows from the parts: mode 0 also their data and byte limits as stored.
  void FillPrintDataGrid(int16_t mode);
  // The first row whose data fails a check shows its message; -1 then, and refusedRow() names
  // the row. Mode 1 (a run) also holds fixed-length data to its length. 0 when all pass, after a
  // warning when the label's GS1 symbols then break a pairing rule (content/label_gs1_pairing.h):
  // once for a label, not again at each check of the same data with the same warning.
  int16_t CheckPrintData(int16_t mode);
  int refusedRow() const { return refusedRow_; }
  // The message the last refusal showed; 0 when the last check passed.
  int16_t refusedMessage() const { return refusedMessage_; }
  // The data into the parts and the count mode into the page record; linked parts follow when
  // a link source was typed. Whether the grid held data other than the parts did.
  bool StorePrintData(bool countsPages);
  void ClearPrintDataGrid();
  int16_t GetRowPartsNo(int row) const;
  // The limit of Code 128 data follows its escapes: true when the row's limit changed.
  bool UpdateRowMaxLen(int row);
  // The multi-line editor's lines (or 2D data) into part n and line 1 into the row's data.
  void SetMultiLineData(int16_t part, int row);
  // Every row's data back to its part's data text.
  void undoData();
  // Swaps the row's part with the nearest part of per-print data before (direction -1) or after
  // (1) it, the data stored first, and fills the rows again; the row the part then lies in.
  int movePart(int row, int direction, bool countsPages);

 private:
  // The warning of the label's GS1 pairing with every row's data in its part, unless the set
  // has shown it for that data.
  void warnOfGs1Pairing();
  struct Row {
    std::array<QString, kColumns> cells;
    int maxLength = 0;
    bool readOnly = false;
    QString font;
  };
  const Row* rowAt(int row) const;
  Row& grownTo(int row);

  Document* doc_;
  std::vector<Row> rows_;
  int16_t iGridRows_ = 0;
  bool commentMode_ = false;
  int refusedRow_ = 0;
  int16_t refusedMessage_ = 0;
  // The pairing warning last shown, with the rows' data it was shown for; cleared with the rows.
  QString pairingWarned_;
};

}  // namespace qlt
