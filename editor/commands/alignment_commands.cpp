/*
 * Places the selected parts of the current document against a side of the label, and sets the text
 * alignment of selected text parts. Every change goes through the document's editParts with the
 * undo choice each command passes. Placing skips locked parts, but the alignment setters also
 * change locked text parts.
 */
#include "editor/commands/alignment_commands.h"

#include "core/document.h"
#include "core/page_info.h"
#include "core/parts_list.h"
#include "core/document_edit.h"
#include "core/units.h"
#include "core/vb_number.h"
#include "editor/commands/command_window.h"

namespace qlt {

namespace {

constexpr float kMarginMm = 1.5F;

bool Movable(const Document& doc, int16_t n) { return doc.isSelected(n) && doc.part(n).iLock == 0; }

bool SelectedText(const Document& doc, int16_t n) { return doc.isSelected(n) && doc.part(n).iKind == PartKind::kText; }

// Any side other than left or right is treated as the centre. For example, with a label 5000 wide,
// a part 1000 wide and a margin of 85, right gives 3915 and centre gives (5000 - 1000 - 85) / 2 =
// 1957.5.
double NewLeft(int16_t side, double labelWidth, double width, double margin) {
  switch (side) {
    case LabelSide::kLeft: return margin;
    case LabelSide::kRight: return labelWidth - width - margin;
    default: return (labelWidth - width - margin) / 2;
  }
}

}  // namespace

float LabelMargin() { return MmToTwips(kMarginMm); }

void MoveLR(CommandWindow& window, int16_t iLRFlag) {
  Document& doc = window.document();
  const double labelWidth = doc.pageInfo().lLabelSize_W;
  const double margin = LabelMargin();
  doc.editParts(UndoChoice::kStep, [&](PartsEditor& edit) {
    for (int16_t n = 0; n < edit.count(); ++n) {
      if (!Movable(doc, n)) continue;
      PartsRec& part = edit.change(n);
      part.dPosi_X = NewLeft(iLRFlag, labelWidth, part.dSize_W, margin);
      part.dPrevPosi_X = part.dPosi_X;
      // The right edge is the left edge plus the width, so a negative width keeps the right edge
      // to the left of the left edge.
      part.dPosi_X2 = part.dPosi_X + part.dSize_W;
      part.dPrevPosi_X2 = part.dPosi_X2;
    }
  });
}

void StartSet_UD(CommandWindow& window, int16_t iUDFlag) {
  Document& doc = window.document();
  // The vertical alignment takes no step, as it never did.
  doc.editParts(UndoChoice::kNoStep, [&](PartsEditor& edit) {
    for (int16_t n = 0; n < edit.count(); ++n) {
      if (SelectedText(doc, n)) edit.change(n).iAlign_UD = iUDFlag;
    }
  });
}

void StartSet_LR(CommandWindow& window, int16_t iLRFlag) {
  Document& doc = window.document();
  doc.editParts(UndoChoice::kStep, [&](PartsEditor& edit) {
    for (int16_t n = 0; n < edit.count(); ++n) {
      if (!SelectedText(doc, n)) continue;
      PartsRec& part = edit.change(n);
      part.iAlign_LR = iLRFlag;
      // Setting a horizontal alignment always turns the slant mode off.
      part.bSlantMode = 0;
    }
  });
}

}  // namespace qlt
