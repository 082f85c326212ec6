#include "print/run_numbering.h"

#include "content/linked_data.h"
#include "content/numbering.h"
#include "core/document_print_edit.h"

namespace qlt {

bool MoveNumbersOn(PartsCopy parts, std::optional<int32_t> nextLabel) {
  if (!nextLabel) return false;
  ContinueNumbering(parts, *nextLabel);
  if (!HasNumberedParts(parts)) return false;
  UpdateLinkedParts(parts, LinkMode::kPrinting);
  return true;
}

void AdvanceNumbers(Document& doc, std::optional<int32_t> nextLabel) {
  if (!nextLabel) return;
  EditPartsForPrint(doc, [nextLabel](PartsCopy parts) { return MoveNumbersOn(parts, nextLabel); });
}

}  // namespace qlt
