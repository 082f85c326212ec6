#include "editor/commands/part_deletion.h"

#include <array>
#include <vector>

#include "core/document_slots.h"
#include "core/linked_parts.h"
#include "core/messages.h"
#include "core/parts_list.h"
#include "core/parts_order.h"
#include "core/undo_redo.h"
#include "editor/commands/command_window.h"
#include "editor/commands/edit_redraw.h"
#include "platform/message_box.h"

namespace qlt {

namespace {

constexpr int kLinkSourceQuestion = 124;

std::size_t At(int n) { return static_cast<std::size_t>(n); }

void DeletePart(int16_t n) {
  SaveUndo(n, UndoOp::kDelete);
  Parts(DocNo, n) = BlankPartsRec;
  SelectFlag.at(At(n)) = 0;
  SaveRedo(n, UndoOp::kDelete);
}

// Closes the list and moves the selection flags with the parts they belong to.
void PackWithSelection(int16_t count) {
  std::vector<int16_t> kept;
  for (int16_t n = 0; n < count; ++n) {
    if (Parts(DocNo, n).iKind != PartKind::kEmpty) kept.push_back(SelectFlag.at(At(n)));
  }
  PackParts(count);
  for (int n = 0; n < count; ++n) SelectFlag.at(At(n)) = n < static_cast<int>(kept.size()) ? kept.at(At(n)) : 0;
}

}  // namespace

void DeleteParts(CommandWindow& window) {
  const int16_t count = CountParts(DocNo);
  std::array<int16_t, kMaxParts> linked{};
  for (int16_t n = 0; n < count; ++n) {
    const PartsRec& part = Parts(DocNo, n);
    if (!IsSelected(n) || part.iLock != 0) continue;
    if (part.iLinkSource == 1) {
      if (ShowMessage(kLinkSourceQuestion, kButtonsOkCancel) != kAnswerOk) continue;
      FindLinkedParts(n, linked);
    }
    DeletePart(n);
  }
  for (int16_t n = 0; n < count; ++n) {
    if (linked.at(At(n)) == 1 && Parts(DocNo, n).iKind != PartKind::kEmpty) DeletePart(n);
  }
  PackWithSelection(count);
  window.RepaintLayout();
}

}  // namespace qlt
