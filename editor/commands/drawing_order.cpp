#include "editor/commands/drawing_order.h"

#include <QString>

#include "core/document_changes.h"
#include "core/document_slots.h"
#include "core/parts_list.h"
#include "core/parts_order.h"
#include "dialogs/document_window.h"
#include "editor/commands/edit_redraw.h"

namespace qlt {

namespace {

constexpr int16_t kInvertMode = 2;

// Part n takes the top (front) or the bottom drawing-order number; the parts between close up.
void Reorder(int16_t n, int16_t count, bool front) {
  const int16_t own = Parts(DocNo, n).iOrder;
  for (int16_t k = 0; k < count; ++k) {
    int16_t& order = Parts(DocNo, k).iOrder;
    if (front && order > own) --order;
    if (!front && order < own) ++order;
  }
  Parts(DocNo, n).iOrder = front ? static_cast<int16_t>(count - 1) : int16_t{0};
}

}  // namespace

void StatusMove(DocumentWindow& window, int16_t iBFFlag) {
  EditRedraw lists;
  const int16_t count = CountParts(DocNo);
  for (int16_t n = 0; n < count; ++n) {
    if (Parts(DocNo, n).iBackMode == kInvertMode) MarkPart(window, lists, n);
    if (!IsSelected(n)) continue;
    MarkPart(window, lists, n);
    Reorder(n, count, iBFFlag == 0);
    MarkDocumentChanged(DocNo);
  }
  window.ExpandRedrawList(lists.redraw, lists.erase);
  SetPartsOrder();
  window.EraseMarkedParts(lists.erase, QStringLiteral("BF"));
  window.RedrawAfterEdit(lists.redraw);
}

}  // namespace qlt
