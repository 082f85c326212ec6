#include "editor/commands/part_deletion.h"

#include <array>
#include <vector>

#include "core/document.h"
#include "core/linked_parts.h"
#include "core/messages.h"
#include "core/parts_list.h"
#include "core/parts_order.h"
#include "editor/commands/undo_reach.h"
#include "core/undo_redo.h"
#include "editor/commands/command_window.h"
#include "editor/commands/edit_redraw.h"
#include "platform/message_box.h"

namespace qlt {

namespace {

constexpr int kLinkSourceQuestion = 124;

std::size_t At(int n) { return static_cast<std::size_t>(n); }

void DeletePart(Document& doc, int16_t n) {
  SaveUndo(doc, n, UndoOp::kDelete);
  doc.part(n) = BlankPartsRec;
  doc.setSelected(n, false);
  SaveRedo(doc, n, UndoOp::kDelete);
}

// Closes the list and moves the selection flags with the parts they belong to.
void PackWithSelection(Document& doc, int16_t count) {
  std::vector<int16_t> kept;
  for (int16_t n = 0; n < count; ++n) {
    if (doc.part(n).iKind != PartKind::kEmpty) kept.push_back(doc.selectFlag().at(At(n)));
  }
  PackParts(doc.partList(), count);
  PartFlags selection = doc.selectFlag();
  for (int n = 0; n < count; ++n) selection.at(At(n)) = n < static_cast<int>(kept.size()) ? kept.at(At(n)) : 0;
  doc.setSelectFlag(selection);
}

}  // namespace

bool MayDeleteSelected(const Document& doc, DestroyingCommand command) {
  // The parts linked to a selected link source go with it, each a step of its own, when the user
  // lets them; they count before that question, so that the answer here holds either way.
  std::array<int16_t, kMaxParts> linked{};
  const int16_t count = CountParts(doc.partList());
  for (int16_t n = 0; n < count; ++n) {
    const PartsRec& part = doc.part(n);
    if (IsSelected(doc, n) && part.iLock == 0 && part.iLinkSource == 1) FindLinkedParts(doc, n, linked);
  }
  int destroyed = 0;
  for (int16_t n = 0; n < count; ++n) {
    if ((IsSelected(doc, n) && doc.part(n).iLock == 0) || linked.at(At(n)) == 1) ++destroyed;
  }
  return MayDestroyParts(doc, command, destroyed);
}

void DeleteParts(CommandWindow& window) {
  if (MayDeleteSelected(window.document(), DestroyingCommand::kClear)) DeleteSelected(window);
}

void DeleteSelected(CommandWindow& window) {
  Document& doc = window.document();
  const int16_t count = CountParts(doc.partList());
  std::array<int16_t, kMaxParts> linked{};
  for (int16_t n = 0; n < count; ++n) {
    const PartsRec& part = doc.part(n);
    if (!IsSelected(doc, n) || part.iLock != 0) continue;
    if (part.iLinkSource == 1) {
      if (ShowMessage(kLinkSourceQuestion, kButtonsOkCancel) != kAnswerOk) continue;
      FindLinkedParts(doc, n, linked);
    }
    DeletePart(doc, n);
  }
  for (int16_t n = 0; n < count; ++n) {
    if (linked.at(At(n)) == 1 && doc.part(n).iKind != PartKind::kEmpty) DeletePart(doc, n);
  }
  PackWithSelection(doc, count);
  window.RepaintLayout();
}

}  // namespace qlt
