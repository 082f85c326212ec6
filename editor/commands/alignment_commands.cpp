#include "editor/commands/alignment_commands.h"

#include "core/document_slots.h"
#include "core/page_info.h"
#include "core/parts_list.h"
#include "core/undo_redo.h"
#include "core/units.h"
#include "core/vb_number.h"
#include "dialogs/document_window.h"
#include "editor/commands/edit_redraw.h"

namespace qlt {

namespace {

constexpr float kMarginMm = 1.5F;

bool Movable(int16_t n) { return IsSelected(n) && Parts(DocNo, n).iLock == 0; }

bool SelectedText(int16_t n) { return IsSelected(n) && Parts(DocNo, n).iKind == PartKind::kText; }

double NewLeft(int16_t side, double labelWidth, double width, double margin) {
  switch (side) {
    case LabelSide::kLeft: return margin;
    case LabelSide::kRight: return labelWidth - width - margin;
    default: return (labelWidth - width - margin) / 2;
  }
}

}  // namespace

float LabelMargin() { return MmToTwips(kMarginMm); }

void MoveLR(DocumentWindow& window, int16_t iLRFlag) {
  const double labelWidth = PageInfos.at(static_cast<std::size_t>(DocNo)).lLabelSize_W;
  const double margin = LabelMargin();
  EditRedraw lists;
  const int16_t count = CountParts(DocNo);
  for (int16_t n = 0; n < count; ++n) {
    if (Movable(n)) MarkPart(window, lists, n);
  }
  EraseMarked(window, lists);
  for (int16_t n = 0; n < count; ++n) {
    if (!Movable(n)) continue;
    SaveUndo(n, UndoOp::kChange);
    PartsRec& part = Parts(DocNo, n);
    part.dPosi_X = NewLeft(iLRFlag, labelWidth, part.dSize_W, margin);
    part.dPrevPosi_X = part.dPosi_X;
    part.dPosi_X2 = part.dPosi_X + part.dSize_W;
    part.dPrevPosi_X2 = part.dPosi_X2;
    SaveRedo(n, UndoOp::kChange);
  }
  window.RedrawAfterEdit(lists.redraw);
}

void StartSet_UD(DocumentWindow& window, int16_t iUDFlag) {
  EditRedraw lists;
  const int16_t count = CountParts(DocNo);
  for (int16_t n = 0; n < count; ++n) {
    if (!SelectedText(n)) continue;
    Parts(DocNo, n).iAlign_UD = iUDFlag;
    MarkPart(window, lists, n);
  }
  FinishEdit(window, lists);
}

void StartSet_LR(DocumentWindow& window, int16_t iLRFlag) {
  EditRedraw lists;
  const int16_t count = CountParts(DocNo);
  for (int16_t n = 0; n < count; ++n) {
    if (!SelectedText(n)) continue;
    SaveUndo(n, UndoOp::kChange);
    PartsRec& part = Parts(DocNo, n);
    part.iAlign_LR = iLRFlag;
    part.bSlantMode = 0;
    MarkPart(window, lists, n);
    SaveRedo(n, UndoOp::kChange);
  }
  FinishEdit(window, lists);
}

}  // namespace qlt
