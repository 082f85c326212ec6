#include "print/run_numbering.h"

#include "content/linked_data.h"
#include "content/numbering.h"
#include "core/document.h"

namespace qlt {

bool MoveNumbersOn(Document& doc, std::optional<int32_t> nextLabel) {
  if (!nextLabel) return false;
  const EditablePartList parts = doc.partList();
  ContinueNumbering(parts, *nextLabel);
  if (!HasNumberedParts(parts)) return false;
  UpdateLinkedParts(parts, LinkMode::kPrinting);
  return true;
}

}  // namespace qlt
