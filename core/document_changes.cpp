#include "core/document_changes.h"

#include "core/document.h"
#include "core/recovery_copies.h"

namespace qlt {

bool DocumentChanged(const Document& doc) { return doc.isChanged(); }

void MarkDocumentChanged(Document& doc) { doc.setChanged(true); }

void MarkDocumentUnchanged(Document& doc) {
  doc.setChanged(false);
  // What a copy kept of it after a print is now in its file, or was let go with it.
  ForgetPrintedDocument(doc);
}

}  // namespace qlt
