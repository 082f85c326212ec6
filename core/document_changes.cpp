#include "core/document_changes.h"

#include "core/document.h"
#include "core/document_file_host.h"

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

void MarkDocumentUnchanged(Document& doc) { SetChanged(doc, false); }

}  // namespace qlt
