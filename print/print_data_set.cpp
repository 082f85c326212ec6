#include "print/print_data_set.h"

#include <QStringList>
#include <algorithm>
#include <utility>

#include "content/barcode_data_faults.h"
#include "content/dot_font.h"
#include "symbology/escapes/escape_notation.h"
#include "content/linked_data.h"
#include "content/label_gs1_pairing.h"
#include "content/linked_gs1_faults.h"
#include "content/part_gs1_data.h"
#include "content/numbering.h"
#include "content/parts_text.h"
#include "symbology/bar2d_descriptor.h"
#include "symbology/datamatrix/datamatrix_gs1_data.h"
#include "symbology/bar_type_descriptor.h"
#include "core/cp932.h"
#include "core/document.h"
#include "core/document_print_edit.h"
#include "core/fixed_text.h"
#include "core/globals.h"
#include "core/messages.h"
#include "platform/message_box.h"
#include "core/page_info.h"
#include "core/parts_list.h"
#include "content/print_data_handover.h"
#include "core/print_data_change.h"
#include "core/registry.h"
#include "symbology/check_characters.h"
#include "symbology/matrix_size_tests.h"
#include "render/linked_data_refusal.h"
#include "render/symbol_refusal_reasons.h"

namespace qlt {

namespace {

const QString kFixedMark = QStringLiteral("(固定)");
const QString kPDisp = QStringLiteral("PDisp");

// The bytes of a part's per-print data the document file keeps, escapes counted as written; 0
// when its field takes any length.
int StoredFieldBytes(const PartsRec& part) { return part.iKind == PartKind::kBarcode ? kStoredBarDataBytes : 0; }

// The part's longest data, with the escapes already in the text on top at their written length,
// within the field the document keeps the data in: what the cell takes is what is saved.
int16_t ByteLimit(const Document& doc, int16_t n, const QString& text) {
  const int limit = GetMaxDataLen(doc, n) + AnsiLength(text) - AnsiLength(ResolveEscapes(text));
  const int stored = StoredFieldBytes(doc.part(n));
  return static_cast<int16_t>(stored > 0 ? std::min(limit, stored) : limit);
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

// Typed data into the part's variable data, with its CP932 byte count, as a run stores it.
void PutVariableData(PartsRec& part, const QString& text) {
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
}

QString VariableData(const PartsRec& part) {
  switch (part.iKind) {
    case PartKind::kText: return part.sVarLine[0];
    case PartKind::kBarcode: return part.sBarVarData;
    case PartKind::kBar2D: return part.sBar2DVarData;
    default: return {};
  }
}

// The first check the data of part n fails: its message and, where the check says it, why;
// message 0 when the data passes them all.
struct Refusal {
  int16_t message = 0;
  QString reason;
};

// The first check other than the barcode's data that the data of the part fails.
Refusal FailedPartCheck(const Document& doc, int16_t n, PartsRec& part, const QString& data, const QString& name,
                        int maxLength, int16_t mode) {
  if (part.iKind == PartKind::kText && part.iDotFont == 1 && CheckDotFontText(data) == -1) return {128, {}};
  if (part.iCheckDigit != 0 && CheckBarChars(data, part.iCheckDigit) == -1) return {129, {}};
  if (Bar2DKindIs(part.iBar2DKind, Bar2DFamily::kDataMatrix) &&
      TestMatrixSize(data, part.lDmSize_R, part.lDmSize_C, DataMatrixHoldsGs1(part, data)) == 0) {
    PartsRec changed = part;
    PutVariableData(changed, data);
    return {122, MatrixSizeReason(changed, data).value_or(QString())};
  }
  if (mode == 1 && part.iFixLength == 1 && AnsiLength(data) != maxLength) return {125, {}};
  if (part.iNumbering == 1) {
    if (part.iNumAutoStart == 1) {
      part.dNumStart = GetNumStartPos(part.iNumPattern, data, part.iNumInput, part.sNumAlphabet);
    }
    if (CheckNumberingPram(part.iNumPattern, data, static_cast<int16_t>(part.dNumStart),
                           static_cast<int16_t>(part.dNumLength), part.iNumInput, TrimNull(part.sNumMax),
                           TrimNull(part.sNumReset), part.sNumSkip, part.sNumAlphabet) == 0) {
      return {103, {}};
    }
  }
  if (part.iLinkSource == 1) {
    if (const std::optional<LinkSourceRefusal> refusal = FindLinkSourceRefusal(doc, data, name)) {
      if (refusal->result == -2) return {123, {}};
      PartsRec changed = part;
      PutVariableData(changed, data);
      return {107, LinkSourceRefusalReason(doc.partList(), n, changed, *refusal)};
    }
  }
  return {};
}

// What the parts that link part n (`part`, as the checks left it) join from the data: GS1 data
// the one check of GS1 data refuses, or more than a linked part holds.
Refusal LinkedPartsRefusal(const Document& doc, int16_t n, const PartsRec& part, const QString& data) {
  PartsRec changed = part;
  PutVariableData(changed, data);
  const std::vector<PartsRec> joined = LinkedWith(doc.partList(), n, changed);
  if (const std::optional<LinkedGs1Fault> linked = FindLinkedGs1Fault(joined, changed.sPartsName)) {
    return {linked->fault.message, linked->fault.reason};
  }
  if (std::optional<QString> cut = FindLinkedDataCutError(joined)) return {BarDataFault::kWrongData, *cut};
  return {};
}

Refusal FailedCheck(const Document& doc, int16_t n, PartsRec& part, const QString& data, const QString& name,
                    int maxLength, int16_t mode) {
  // A barcode's data by the one check of barcode data, GS1 DataMatrix data by that of GS1 data.
  const std::optional<BarDataFault> fault =
      part.iKind == PartKind::kBarcode ? FindBarDataFault(part, data) : FindPartGs1Fault(part, data);
  if (fault) return {fault->message, fault->reason};
  if (Refusal refusal = FailedPartCheck(doc, n, part, data, name, maxLength, mode); refusal.message != 0) return refusal;
  if (part.iLinkSource != 1) return {};
  return LinkedPartsRefusal(doc, n, part, data);
}

}  // namespace

const PrintDataSet::Row* PrintDataSet::rowAt(int row) const {
  return row >= 1 && row <= rowCount() ? &rows_[static_cast<std::size_t>(row - 1)] : nullptr;
}

PrintDataSet::Row& PrintDataSet::grownTo(int row) {
  if (row > rowCount()) rows_.resize(static_cast<std::size_t>(row));
  return rows_[static_cast<std::size_t>(row - 1)];
}

QString PrintDataSet::cellText(int col, int row) const {
  const Row* cells = rowAt(row);
  return cells != nullptr && col >= 1 && col <= kColumns ? cells->cells[static_cast<std::size_t>(col - 1)] : QString();
}

void PrintDataSet::setCellText(int col, int row, const QString& text) {
  if (row < 1 || col < 1 || col > kColumns) return;
  grownTo(row).cells[static_cast<std::size_t>(col - 1)] = text;
}

int PrintDataSet::cellMaxLength(int row) const {
  const Row* cells = rowAt(row);
  return cells != nullptr ? cells->maxLength : 0;
}

bool PrintDataSet::cellReadOnly(int row) const {
  const Row* cells = rowAt(row);
  return cells == nullptr || cells->readOnly;
}

QString PrintDataSet::cellFont(int row) const {
  const Row* cells = rowAt(row);
  return cells != nullptr ? cells->font : QString();
}

int PrintDataSet::storedFieldBytes(int row) const {
  return rowAt(row) != nullptr ? StoredFieldBytes(std::as_const(*doc_).part(GetRowPartsNo(row))) : 0;
}

int16_t PrintDataSet::GetRowPartsNo(int row) const { return static_cast<int16_t>(cellText(kPartCol, row).toInt()); }

void PrintDataSet::SetDispColumnTitle() {
  QString value;
  RegGetString(RegRoot::LocalMachine, kSettingsKey, kPDisp, value);
  commentMode_ = !value.isEmpty() && value != u"0";
  if (value.isEmpty()) RegSetString(RegRoot::LocalMachine, kSettingsKey, kPDisp, QStringLiteral("0"));
}

void PrintDataSet::SaveDispMode() const {
  RegSetString(RegRoot::LocalMachine, kSettingsKey, kPDisp, commentMode_ ? QStringLiteral("1") : QStringLiteral("0"));
}

void PrintDataSet::FillPrintDataGrid(int16_t mode) {
  int row = 1;
  const int16_t count = CountParts(doc_->partList());
  for (int16_t n = 0; n < count; ++n) {
    const PartsRec& part = std::as_const(*doc_).part(n);
    if (part.iDataMode != DataMode::kVariable) continue;
    Row& cells = grownTo(row);
    cells.readOnly = part.iMultiLine == 1;
    cells.cells[kNameCol - 1] = TrimNull(part.sPartsName);
    QString bytes = QString::number(DataByteCount(part));
    if (part.iKind == PartKind::kText && part.iFixLength == 1) bytes += kFixedMark;
    cells.cells[kInfoCol - 1] = commentMode_ ? TrimNull(part.sComment) : bytes;
    if (mode == 0) cells.cells[kDataCol - 1] = VariableData(part);
    if (part.iKind == PartKind::kText) cells.font = part.sFontName;
    cells.cells[kPartCol - 1] = QString::number(n);
    cells.maxLength = ByteLimit(*doc_, n, cells.cells[kDataCol - 1]);
    ++row;
  }
  iGridRows_ = static_cast<int16_t>(row - 1);
  changed();
}

bool PrintDataSet::UpdateRowMaxLen(int row) {
  const int16_t n = GetRowPartsNo(row);
  if (!BarTypeHas(std::as_const(*doc_).part(n).iBarType, BarCap::kCodeSets) || rowAt(row) == nullptr) return false;
  Row& cells = grownTo(row);
  const int16_t limit = ByteLimit(*doc_, n, cells.cells[kDataCol - 1]);
  if (limit == cells.maxLength) return false;
  cells.maxLength = limit;
  return true;
}

bool PrintDataSet::StorePrintData(bool countsPages) {
  const int16_t countMode = countsPages ? 0 : 1;
  doc_->editPageInfo([countMode](PageInfo& page) { page.iCountMode = countMode; });
  bool stored = false;
  EditPartsForPrint(*doc_, [this, &stored](PartsCopy parts) {
    bool linkSource = false;
    for (int row = 1; !cellText(kNameCol, row).isEmpty(); ++row) {
      const auto n = static_cast<std::size_t>(GetRowPartsNo(row));
      if (n >= parts.size()) continue;
      PartsRec& part = parts[n];
      const QString text = cellText(kDataCol, row);
      if (text != VariableData(part)) stored = true;
      PutVariableData(part, text);
      if (part.iLinkSource == 1) linkSource = true;
    }
    if (linkSource) UpdateLinkedParts(parts, LinkMode::kPrinting);
    return stored;
  });
  return stored;
}

int16_t PrintDataSet::CheckPrintData(int16_t mode) {
  refusedRow_ = 0;
  refusedMessage_ = 0;
  for (int row = 1; !cellText(kNameCol, row).isEmpty(); ++row) {
    const int16_t n = GetRowPartsNo(row);
    PartsRec part = std::as_const(*doc_).part(n);
    const Refusal refusal =
        FailedCheck(*doc_, n, part, cellText(kDataCol, row), cellText(kNameCol, row), cellMaxLength(row), mode);
    // The start of a number found in its data is worked out from the data the check was given.
    if (part.dNumStart != std::as_const(*doc_).part(n).dNumStart) {
      doc_->refreshPart(n, [start = part.dNumStart](PartsRec& kept) { kept.dNumStart = start; });
    }
    if (refusal.message != 0) {
      ShowMessage(refusal.message, 0, refusal.reason);
      refusedRow_ = row;
      refusedMessage_ = refusal.message;
      refused(row);
      return -1;
    }
  }
  warnOfGs1Pairing();
  return 0;
}

void PrintDataSet::warnOfGs1Pairing() {
  const PartList document = doc_->partList();
  std::vector<PartsRec> parts(document.begin(), document.begin() + CountParts(document));
  parts.push_back(BlankPartsRec);
  QStringList warned;
  for (int row = 1; !cellText(kNameCol, row).isEmpty(); ++row) {
    PutVariableData(PartAt(PartsCopy(parts), GetRowPartsNo(row)), cellText(kDataCol, row));
    warned << cellText(kDataCol, row);
  }
  const std::optional<QString> warning = FindPrintedLabelGs1PairingWarning(parts);
  if (!warning) return;
  // Print, Preview and Close of one label check it each: the operator is warned of it once.
  warned.prepend(*warning);
  const QString shown = warned.join(u'\n');
  if (shown == pairingWarned_) return;
  pairingWarned_ = shown;
  ShowWarningBox(*warning);
}

void PrintDataSet::ClearPrintDataGrid() {
  pairingWarned_.clear();
  for (int row = 1; row <= iGridRows_ && row <= rowCount(); ++row) {
    for (QString& cell : grownTo(row).cells) cell.clear();
  }
  changed();
}

void PrintDataSet::SetMultiLineData(int16_t n, int row) {
  const int16_t kind = std::as_const(*doc_).part(n).iKind;
  if (kind != PartKind::kText && kind != PartKind::kBar2D) return;
  // The lines go into the part as a print's edit, without a step; the changed mark stays.
  EditPartsForPrint(*doc_, [n](PartsCopy parts) {
    PartsRec& part = PartAt(parts, n);
    if (part.iKind == PartKind::kText) {
      for (int i = 0; i < kTextLines; ++i) {
        part.sVarLine[i] = MultiLineWork.sLine[i];
        part.iVarInLen[i] = MultiLineWork.iLineLen[i];
      }
      part.iVarCount = MultiLineWork.iLineCount;
    } else {
      part.sBar2DVarData = MultiLineWork.sBar2DData;
    }
    return false;
  });
  const PartsRec& part = std::as_const(*doc_).part(n);
  setCellText(kDataCol, row, kind == PartKind::kText ? part.sVarLine[0] : part.sBar2DVarData);
  changed();
}

void PrintDataSet::undoData() {
  for (int row = 1; !cellText(kNameCol, row).isEmpty(); ++row) {
    setCellText(kDataCol, row, std::as_const(*doc_).part(GetRowPartsNo(row)).sDataText);
  }
  changed();
}

int PrintDataSet::movePart(int row, int direction, bool countsPages) {
  StorePrintData(countsPages);
  const QString partText = cellText(kPartCol, row);
  if (partText.isEmpty()) return row;
  const int16_t n = static_cast<int16_t>(partText.toInt());
  const int16_t count = CountParts(doc_->partList());
  int neighbour = -1;
  for (int k = n + direction; k >= 0 && k < count; k += direction) {
    if (std::as_const(*doc_).part(k).iDataMode == DataMode::kVariable) {
      neighbour = k;
      break;
    }
  }
  int moved = row;
  if (neighbour >= 0) {
    // The two parts change places in the drawing order, as the grid's rows do: a print's edit,
    // without a step, the changed mark left as it was.
    EditPartsForPrint(*doc_, [n, neighbour](PartsCopy parts) {
      std::swap(PartAt(parts, static_cast<int16_t>(neighbour)), PartAt(parts, n));
      return false;
    });
    moved = row + direction;
  }
  FillPrintDataGrid(0);
  return moved;
}

}  // namespace qlt
