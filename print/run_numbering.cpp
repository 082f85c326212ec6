#include "print/run_numbering.h"

#include "content/linked_data.h"
#include "content/numbering.h"
#include "core/document_print_edit.h"

namespace qlt {

namespace {

// A dot-font text is sized from its text when it is drawn next; those a run may have given other
// numbers (numbered ones of fixed data, linked ones) are asked to be.
void ResizeNumberedDotFonts(PartsCopy parts) {
  const int16_t count = CountParts(parts);
  for (int16_t n = 0; n < count; ++n) {
    PartsRec& part = PartAt(parts, n);
    const bool numbered = part.iNumbering != 0 && part.iDataMode == DataMode::kFixed;
    if (!numbered && part.iDataMode != DataMode::kLinked) continue;
    if (part.iKind == PartKind::kText && part.iDotFont != 0) part.iRedraw = 1;
  }
}

}  // namespace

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

void SettleNumbersAfterRun(Document& doc, std::optional<int32_t> nextLabel, bool dataStored) {
  EditPartsForPrint(doc, [nextLabel, dataStored](PartsCopy parts) {
    const bool moved = MoveNumbersOn(parts, nextLabel);
    if (moved || dataStored) {
      UpdateLinkedParts(parts, LinkMode::kAfterPrinting);
      ResizeNumberedDotFonts(parts);
    }
    return moved;
  });
}

}  // namespace qlt
