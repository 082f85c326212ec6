#include "dialogs/part_commit.h"

#include <QDialog>
#include <utility>

#include "content/linked_data.h"
#include "core/document.h"
#include "core/document_edit.h"
#include "core/linked_parts.h"
#include "core/parts_list.h"
#include "core/parts_order.h"
#include "dialogs/part_room.h"

namespace qlt {

namespace {

// The number part n has once the parts that link to it have gone: one less for each of them
// before it.
int16_t NumberAfterLinkedGo(const Document& doc, int16_t n) {
  PartFlags linked{};
  FindLinkedParts(doc, n, linked);
  int16_t before = 0;
  for (int16_t i = 0; i < n; ++i) before = static_cast<int16_t>(before + (linked[static_cast<std::size_t>(i)] == 1));
  return static_cast<int16_t>(n - before);
}

}  // namespace

int16_t PartSlotForOk(Document& doc, int16_t iPartsNum) {
  if (iPartsNum >= 0) return iPartsNum;
  const int16_t partNo = GetFreePartsNo(doc);
  // A full list has no slot at all.
  if (partNo < 0) {
    TellPartRoom(PartRoom::kFull);
    return -1;
  }
  return HasRoomForPart(doc, static_cast<int16_t>(partNo + 1)) ? partNo : int16_t{-1};
}

void CommitDataPart(QDialog& dialog, Document& doc, int16_t partNo, int16_t iPartsNum, int16_t deleteLinkedFlag, bool linkSource,
                    std::function<void(PartsRec& part, int16_t partNo)> store) {
  PartCommit commit;
  commit.partNo = partNo;
  commit.newPart = iPartsNum < 0;
  commit.deleteLinked = deleteLinkedFlag == 1;
  commit.linkSource = linkSource;
  commit.store = std::move(store);
  CommitPart(doc, commit);
  dialog.accept();
}

int16_t CommitPart(Document& doc, const PartCommit& commit) {
  int16_t partNo = commit.partNo;
  doc.clearSelection();
  if (!commit.newPart && commit.deleteLinked) {
    // The linked parts go in an edit of their own before the part's step: closing the list up
    // behind them drops the document's steps, and the part's step must outlive that.
    const int16_t moved = NumberAfterLinkedGo(doc, partNo);
    doc.editParts(UndoChoice::kNoStep, [&](PartsEditor& edit) { DeleteLinkedParts(doc, edit, partNo); });
    partNo = moved;
  }
  doc.editParts(UndoChoice::kStep, [&](PartsEditor& edit) {
    commit.store(edit.change(partNo), partNo);
    if (commit.linkSource) UpdateLinkedParts(edit.records(), LinkMode::kEditing);
    SetPartsOrder(edit.records());
    // Selected before the edit ends: the window draws the selection frames with the parts.
    doc.setSelected(partNo, true);
  });
  return partNo;
}

}  // namespace qlt
