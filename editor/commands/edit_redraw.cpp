#include "editor/commands/edit_redraw.h"

#include "core/document.h"
#include "core/redraw_marks.h"

namespace qlt {

namespace {

void Flag(PartFlags& flags, int16_t n) { flags.at(static_cast<std::size_t>(n)) = -1; }

}  // namespace

void MarkPart(const Document& doc, EditRedraw& lists, int16_t n) {
  const PartsRec& part = doc.part(n);
  Flag(lists.erase, n);
  MarkPartsInRect(doc, lists.redraw, part.dPosi_X, part.dPosi_Y, part.dPosi_X2, part.dPosi_Y2, part.dLineWidth, n);
  Flag(lists.redraw, n);
}

void MarkPartPlain(const Document& doc, EditRedraw& lists, int16_t n) {
  const PartsRec& part = doc.part(n);
  MarkPartsInRect(doc, lists.redraw, part.dPosi_X, part.dPosi_Y, part.dPosi_X2, part.dPosi_Y2, 0, -1);
  Flag(lists.redraw, n);
  Flag(lists.erase, n);
}

void EraseMarked(const Document& doc, EditRedraw& lists) {
  ExpandRedrawList(doc, lists.redraw, lists.erase);
  doc.announcePartsLeaving({.invertedBack = true, .erased = lists.erase});
}

void FinishEdit(const Document& doc, EditRedraw& lists) {
  EraseMarked(doc, lists);
  doc.announcePartsChanged(lists.redraw);
}

bool IsSelected(const Document& doc, int16_t n) { return doc.isSelected(n); }

}  // namespace qlt
