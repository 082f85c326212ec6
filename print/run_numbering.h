#pragma once
// The numbers after a run: once a print window's run, a library run or a call on a job the
// library keeps open has printed its labels, the document's numbered parts go on from the label
// after the last one printed, and the linked parts follow the numbers their sources go on from.

#include <cstdint>
#include <optional>

#include "core/parts_list.h"

namespace qlt {

class Document;

// The numbered parts go on from `nextLabel` (a PagesPrinted's), and linked parts follow them;
// nothing when no label was begun. Whether numbers moved on: a label was begun and the parts
// hold numbered ones.
bool MoveNumbersOn(PartsCopy parts, std::optional<int32_t> nextLabel);

// The document's numbers go on so, as a print's edit of its parts (core/document_print_edit.h):
// the document is marked changed when numbers moved on, and its views hear which parts changed.
void AdvanceNumbers(Document& doc, std::optional<int32_t> nextLabel);

// The end of a print window's run, its labels printed or not: the numbers go on as
// AdvanceNumbers moves them and, in the same edit, when numbers moved or the run stored other
// per-print data (`dataStored`), the linked parts take back the texts a window shows (the run
// joined them for printing) and the dot-font texts that show numbers are sized again, so that a
// window showing the document draws from the edit alone what it now holds.
void SettleNumbersAfterRun(Document& doc, std::optional<int32_t> nextLabel, bool dataStored);

}  // namespace qlt
