#pragma once
// Whether each open document holds changes that its file does not (a new document: changes
// since it was made), so that nothing is closed or ended unasked. Every change of a document
// marks it: a part made, changed, moved or deleted, an undo or a redo, the page set-up,
// per-print data and serial numbers moved on by a print run. Opening, saving and closing a
// document clear the mark. The windows around are told of every change of a mark
// (DocumentFileHost::showDocumentChanged).

#include <cstdint>

namespace qlt {

class Document;

// The forms with a slot work on the document of that slot, 0 to 9; another slot is never
// marked, nor is the open dialog's preview.
bool DocumentChanged(const Document& doc);
bool DocumentChanged(int16_t slot);

void MarkDocumentChanged(Document& doc);
void MarkDocumentChanged(int16_t slot);
// The document and its file hold the same again.
void MarkDocumentUnchanged(Document& doc);
void MarkDocumentUnchanged(int16_t slot);

}  // namespace qlt
