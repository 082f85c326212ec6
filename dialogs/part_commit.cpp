#include "dialogs/part_commit.h"

#include <QDialog>
#include <algorithm>

#include "content/linked_data.h"
#include "core/document.h"
#include "core/linked_parts.h"
#include "core/parts_list.h"
#include "core/parts_order.h"
#include "core/redraw_marks.h"
#include "core/undo_redo.h"
#include "dialogs/part_room.h"

namespace qlt {

namespace {

constexpr int16_t kFlagged = -1;

// Every part of the document, from 0 to the end marker.
template <typename Visit>
void ForEachPart(const Document& doc, Visit visit) {
  for (int16_t n = 0; n <= doc.upperBound() && doc.part(n).iKind != PartKind::kEmpty; ++n) visit(n);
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
                    bool markWithOwnLine, std::function<void(int16_t partNo)> store) {
  PartCommit commit;
  commit.partNo = partNo;
  commit.newPart = iPartsNum < 0;
  commit.deleteLinked = deleteLinkedFlag == 1;
  commit.linkSource = linkSource;
  commit.markWithOwnLine = markWithOwnLine;
  commit.store = std::move(store);
  CommitPart(doc, commit);
  dialog.accept();
}

int16_t CommitPart(Document& doc, const PartCommit& commit) {
  PartFlags redraw{};
  PartFlags erase{};
  int16_t partNo = commit.partNo;

  ClearSelectionMarks(doc);
  if (commit.newPart) {
    // The inverted parts are drawn once more, taking their inversion off, and again after.
    PartsLeaving leaving{.invertedBack = false};
    ForEachPart(doc, [&](int16_t n) {
      if (doc.part(n).iBackMode != 2) return;
      leaving.drawnAgain[static_cast<std::size_t>(n)] = kFlagged;
      redraw[static_cast<std::size_t>(n)] = kFlagged;
    });
    doc.announcePartsLeaving(leaving);
  } else {
    ForEachPart(doc, [&](int16_t n) {
      const PartsRec& part = doc.part(n);
      if (!commit.markLinkedParts || part.iDataMode != DataMode::kLinked) return;
      MarkPartsInRect(doc, redraw, part.dPosi_X, part.dPosi_Y, part.dPosi_X2, part.dPosi_Y2, part.dLineWidth, n);
      erase[static_cast<std::size_t>(n)] = kFlagged;
      redraw[static_cast<std::size_t>(n)] = kFlagged;
    });
    const PartsRec& edited = doc.part(partNo);
    MarkPartsInRect(doc, redraw, edited.dPosi_X, edited.dPosi_Y, edited.dPosi_X2, edited.dPosi_Y2,
                    commit.markWithOwnLine ? edited.dLineWidth : 0.0, commit.markWithOwnLine ? partNo : int16_t{-1});
    erase[static_cast<std::size_t>(partNo)] = kFlagged;
    doc.announcePartsLeaving({.invertedBack = true, .erased = erase});
    if (commit.deleteLinked) {
      // The removed parts close up the list: the edited part moves down by those before it,
      // and every part is drawn again at its new number.
      PartFlags linked{};
      FindLinkedParts(doc, partNo, linked);
      int16_t before = 0;
      for (int16_t i = 0; i < partNo; ++i) before = static_cast<int16_t>(before + (linked[static_cast<std::size_t>(i)] == 1));
      const bool any = std::any_of(linked.begin(), linked.end(), [](int16_t flag) { return flag == 1; });
      doc.editParts(UndoChoice::kNoStep, [&](PartsEditor& edit) { DeleteLinkedParts(doc, edit, partNo); });
      partNo = static_cast<int16_t>(partNo - before);
      if (any) redraw.fill(kFlagged);
    }
    if (commit.spreadMarks) ExpandRedrawList(doc, redraw, erase);
  }

  redraw[static_cast<std::size_t>(partNo)] = kFlagged;
  SaveUndo(doc, partNo, UndoOp::kChange);
  commit.store(partNo);
  if (commit.linkSource) UpdateLinkedParts(doc.partList(), LinkMode::kEditing);
  SaveRedo(doc, partNo, UndoOp::kChange);
  doc.setSelected(partNo, true);
  SetPartsOrder(doc.partList());
  doc.announcePartsChanged(redraw);
  return partNo;
}

}  // namespace qlt
