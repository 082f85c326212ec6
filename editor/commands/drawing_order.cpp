#include "editor/commands/drawing_order.h"

#include "core/document_changes.h"
#include "core/document.h"
#include "core/parts_list.h"
#include "core/parts_order.h"
#include "core/redraw_marks.h"
#include "editor/commands/command_window.h"
#include "editor/commands/edit_redraw.h"

namespace qlt {

namespace {

constexpr int16_t kInvertMode = 2;

// Part n takes the top (front) or the bottom drawing-order number; the parts between close up.
void Reorder(Document& doc, int16_t n, int16_t count, bool front) {
  const int16_t own = doc.part(n).iOrder;
  for (int16_t k = 0; k < count; ++k) {
    int16_t& order = doc.part(k).iOrder;
    if (front && order > own) --order;
    if (!front && order < own) ++order;
  }
  doc.part(n).iOrder = front ? static_cast<int16_t>(count - 1) : int16_t{0};
}

}  // namespace

void StatusMove(CommandWindow& window, int16_t iBFFlag) {
  Document& doc = window.document();
  EditRedraw lists;
  const int16_t count = CountParts(doc.partList());
  for (int16_t n = 0; n < count; ++n) {
    if (doc.part(n).iBackMode == kInvertMode) MarkPart(doc, lists, n);
    if (!IsSelected(doc, n)) continue;
    MarkPart(doc, lists, n);
    Reorder(doc, n, count, iBFFlag == 0);
    MarkDocumentChanged(doc);
  }
  ExpandRedrawList(doc, lists.redraw, lists.erase);
  SetPartsOrder(doc.partList());
  doc.announcePartsLeaving({.invertedBack = false, .erased = lists.erase});
  doc.announcePartsChanged(lists.redraw);
}

}  // namespace qlt
