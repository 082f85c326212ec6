#include "core/document_print_edit.h"

#include "core/document.h"

namespace qlt {

void EditPartsForPrint(Document& doc, const std::function<bool(PartsCopy parts)>& edit) {
  // A print is not undone.
  doc.editParts(UndoChoice::kNoStep, [&edit](PartsEditor& parts) {
    if (!edit(parts.records())) parts.keepChangedMark();
  });
}

}  // namespace qlt
