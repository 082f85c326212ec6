#pragma once
// Whether each open document holds changes that its file does not (a new document: changes
// since it was made), so that nothing is closed or ended unasked. Every change of a document
// marks its slot: a part made, changed, moved or deleted, an undo or a redo, the page set-up,
// per-print data and serial numbers moved on by a print run. Opening, saving and closing a
// document clear the mark. The windows around are told of every change of a mark
// (DocumentFileHost::showDocumentChanged).

#include <cstdint>

namespace qlt {

bool DocumentChanged(int16_t slot);

void MarkDocumentChanged(int16_t slot);
// The slot's document and its file hold the same again.
void MarkDocumentUnchanged(int16_t slot);

}  // namespace qlt
