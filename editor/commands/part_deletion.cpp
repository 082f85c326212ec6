#include "editor/commands/part_deletion.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "core/document.h"
#include "core/linked_parts.h"
#include "core/messages.h"
#include "core/parts_list.h"
#include "core/document_edit.h"
#include "editor/commands/undo_reach.h"
#include "editor/commands/command_window.h"
#include "platform/message_box.h"

namespace qlt {

namespace {

constexpr int kLinkSourceQuestion = 124;

std::size_t At(int n) { return static_cast<std::size_t>(n); }

}  // namespace

bool MayDeleteSelected(const Document& doc, DestroyingCommand command) {
  // The parts linked to a selected link source go with it, each a step of its own, when the user
  // lets them; they count before that question, so that the answer here holds either way.
  std::array<int16_t, kMaxParts> linked{};
  const int16_t count = CountParts(doc.partList());
  for (int16_t n = 0; n < count; ++n) {
    const PartsRec& part = doc.part(n);
    if (doc.isSelected(n) && part.iLock == 0 && part.iLinkSource == 1) FindLinkedParts(doc, n, linked);
  }
  int destroyed = 0;
  for (int16_t n = 0; n < count; ++n) {
    if ((doc.isSelected(n) && doc.part(n).iLock == 0) || linked.at(At(n)) == 1) ++destroyed;
  }
  return MayDestroyParts(doc, command, destroyed);
}

void DeleteParts(CommandWindow& window) {
  if (MayDeleteSelected(window.document(), DestroyingCommand::kClear)) DeleteSelected(window);
}

void DeleteSelected(CommandWindow& window) {
  Document& doc = window.document();
  const int16_t count = CountParts(std::as_const(doc).partList());
  std::array<int16_t, kMaxParts> linked{};
  std::vector<int16_t> going;
  for (int16_t n = 0; n < count; ++n) {
    const PartsRec& part = std::as_const(doc).part(n);
    if (!doc.isSelected(n) || part.iLock != 0) continue;
    if (part.iLinkSource == 1) {
      if (ShowMessage(kLinkSourceQuestion, kButtonsOkCancel) != kAnswerOk) continue;
      FindLinkedParts(doc, n, linked);
    }
    going.push_back(n);
  }
  for (int16_t n = 0; n < count; ++n) {
    if (linked.at(At(n)) == 1 && std::find(going.begin(), going.end(), n) == going.end()) going.push_back(n);
  }
  // One deletion step per part, in the order the old list named them; the list closes up with
  // the selection when the edit ends.
  doc.editParts(UndoChoice::kStep, [&going](PartsEditor& edit) {
    for (const int16_t n : going) edit.remove(n);
  });
  window.RepaintLayout();
}

}  // namespace qlt
