#include "editor/commands/drawing_order.h"

#include "core/document.h"
#include "core/parts_list.h"
#include "core/parts_order.h"
#include "core/document_edit.h"
#include "editor/commands/command_window.h"

namespace qlt {

namespace {

std::size_t At(int16_t n) { return static_cast<std::size_t>(n); }

// Part n takes the top (front) or the bottom drawing-order number; the parts between close up.
void Reorder(PartsCopy parts, int16_t n, int16_t count, bool front) {
  const int16_t own = parts[At(n)].iOrder;
  for (int16_t k = 0; k < count; ++k) {
    int16_t& order = parts[At(k)].iOrder;
    if (front && order > own) --order;
    if (!front && order < own) ++order;
  }
  parts[At(n)].iOrder = front ? static_cast<int16_t>(count - 1) : int16_t{0};
}

}  // namespace

// The drawing order takes no step, as it never did.
void StatusMove(CommandWindow& window, int16_t iBFFlag) {
  const Document& doc = window.document();
  window.document().editParts(UndoChoice::kNoStep, [&](PartsEditor& edit) {
    const int16_t count = edit.count();
    PartsCopy parts = edit.records();
    for (int16_t n = 0; n < count; ++n) {
      if (doc.isSelected(n)) Reorder(parts, n, count, iBFFlag == 0);
    }
    SetPartsOrder(parts);
  });
}

}  // namespace qlt
