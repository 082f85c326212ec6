#pragma once
// Whether each open document holds changes that its file does not (a new document: changes
// since it was made), so that nothing is closed or ended unasked. Every change of a document
// marks it: a part made, changed, moved or deleted, an undo or a redo, the page set-up,
// per-print data and serial numbers moved on by a print run. Opening, saving and closing a
// document clear the mark. The document tells its listeners of every change of its mark
// (DocumentListener::changedMarkSet): the editor's window shows it in its caption.

namespace qlt {

class Document;

bool DocumentChanged(const Document& doc);

void MarkDocumentChanged(Document& doc);
// The document and its file hold the same again (or it was emptied): a recovery copy kept of it
// after a print goes too (core/recovery_copies.h).
void MarkDocumentUnchanged(Document& doc);

}  // namespace qlt
