#include "editor/commands/edit_redraw.h"

#include <QString>

#include "core/document.h"
#include "editor/commands/command_window.h"

namespace qlt {

namespace {

void Flag(PartFlags& flags, int16_t n) { flags.at(static_cast<std::size_t>(n)) = -1; }

}  // namespace

void MarkPart(CommandWindow& window, EditRedraw& lists, int16_t n) {
  const PartsRec& part = window.document().part(n);
  Flag(lists.erase, n);
  window.MarkPartsInRect(lists.redraw, part.dPosi_X, part.dPosi_Y, part.dPosi_X2, part.dPosi_Y2, part.dLineWidth, n);
  Flag(lists.redraw, n);
}

void MarkPartPlain(CommandWindow& window, EditRedraw& lists, int16_t n) {
  const PartsRec& part = window.document().part(n);
  window.MarkPartsInRect(lists.redraw, part.dPosi_X, part.dPosi_Y, part.dPosi_X2, part.dPosi_Y2, 0, -1);
  Flag(lists.redraw, n);
  Flag(lists.erase, n);
}

void EraseMarked(DocumentWindow& window, EditRedraw& lists) {
  window.ExpandRedrawList(lists.redraw, lists.erase);
  window.RedrawBackModeParts();
  window.EraseMarkedParts(lists.erase, QStringLiteral("BF"));
}

void FinishEdit(DocumentWindow& window, EditRedraw& lists) {
  EraseMarked(window, lists);
  window.RedrawAfterEdit(lists.redraw);
}

bool IsSelected(const Document& doc, int16_t n) { return doc.selectFlag.at(static_cast<std::size_t>(n)) == -1; }

}  // namespace qlt
