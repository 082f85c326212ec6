#pragma once
// Whether each open document holds changes that its file does not (a new document: changes
// since it was made), so that nothing is closed or ended unasked. Every change of a document
// marks it: a part made, changed, moved or deleted, an undo or a redo, the page set-up,
// per-print data and serial numbers moved on by a print run. Opening, saving and closing a
// document clear the mark. Whoever shows the marks (the editor's window captions) is told of
// every change of one (ChangedMarkHost).

namespace qlt {

class Document;

bool DocumentChanged(const Document& doc);

void MarkDocumentChanged(Document& doc);
// The document and its file hold the same again (or it was emptied): a recovery copy kept of it
// after a print goes too (core/recovery_copies.h).
void MarkDocumentUnchanged(Document& doc);

// Told of every change of a document's mark. The editor installs its windows' captions; without
// one nobody is told.
class ChangedMarkHost {
 public:
  virtual ~ChangedMarkHost() = default;
  virtual void showChangedOf(Document& doc, bool changed) = 0;
};

class NullChangedMarkHost : public ChangedMarkHost {
 public:
  void showChangedOf(Document&, bool) override {}
};

// The host in force; never null.
ChangedMarkHost& CurrentChangedMarkHost();

// Installs a host (nullptr restores the one that tells nobody) and returns the one it replaces.
// The caller keeps ownership.
ChangedMarkHost* SetChangedMarkHost(ChangedMarkHost* host);

}  // namespace qlt
