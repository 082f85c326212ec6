#include "core/document_print_edit.h"

#include <utility>
#include <vector>

#include "core/document.h"
#include "core/document_changes.h"
#include "core/redraw_marks.h"

namespace qlt {

void EditPartsForPrint(Document& doc, const std::function<bool(EditablePartList parts)>& edit) {
  const PartList now = std::as_const(doc).partList();
  // The edit works on a copy, so that the views hear of the parts it changes before they change.
  std::vector<PartsRec> edited(now.begin(), now.end());
  const bool changed = edit({edited.data(), edited.size()});
  PartFlags redraw{};
  PartFlags erase{};
  bool touched = false;
  for (std::size_t n = 0; n < edited.size() && n < erase.size(); ++n) {
    if (edited[n] == now[n]) continue;
    const PartsRec& part = now[n];
    MarkPartsInRect(doc, redraw, part.dPosi_X, part.dPosi_Y, part.dPosi_X2, part.dPosi_Y2, part.dLineWidth,
                    static_cast<int16_t>(n));
    erase[n] = redraw[n] = -1;
    touched = true;
  }
  if (touched) {
    ExpandRedrawList(doc, redraw, erase);
    doc.announcePartsLeaving({.invertedBack = true, .erased = erase});
  }
  // In place: the records never move.
  const EditablePartList parts = doc.partList();
  for (std::size_t n = 0; n < edited.size(); ++n) {
    if (!(edited[n] == parts[n])) parts[n] = std::move(edited[n]);
  }
  if (touched) doc.announcePartsChanged(redraw);
  if (changed) MarkDocumentChanged(doc);
}

}  // namespace qlt
