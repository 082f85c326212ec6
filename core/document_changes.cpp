#include "core/document_changes.h"

#include "core/document.h"
#include "core/document_file_host.h"
#include "core/recovery_copies.h"

namespace qlt {

namespace {

void SetChanged(Document& doc, bool changed) {
  if (doc.changed == changed) return;
  doc.changed = changed;
  CurrentDocumentFileHost().showChangedOf(doc, changed);
}

}  // namespace

bool DocumentChanged(const Document& doc) { return doc.changed; }

void MarkDocumentChanged(Document& doc) { SetChanged(doc, true); }

void MarkDocumentUnchanged(Document& doc) {
  SetChanged(doc, false);
  // What a copy kept of it after a print is now in its file, or was let go with it.
  ForgetPrintedDocument(doc);
}

}  // namespace qlt
