#include "core/document_changes.h"

#include "core/document.h"
#include "core/recovery_copies.h"
#include "platform/service_slot.h"

namespace qlt {

namespace {

NullChangedMarkHost nullHost;
ServiceSlot<ChangedMarkHost> currentHost("changedMarkHost");

void SetChanged(Document& doc, bool changed) {
  if (doc.changed == changed) return;
  doc.changed = changed;
  CurrentChangedMarkHost().showChangedOf(doc, changed);
}

}  // namespace

bool DocumentChanged(const Document& doc) { return doc.changed; }

void MarkDocumentChanged(Document& doc) { SetChanged(doc, true); }

void MarkDocumentUnchanged(Document& doc) {
  SetChanged(doc, false);
  // What a copy kept of it after a print is now in its file, or was let go with it.
  ForgetPrintedDocument(doc);
}

ChangedMarkHost& CurrentChangedMarkHost() { return currentHost.orFallback(nullHost); }

ChangedMarkHost* SetChangedMarkHost(ChangedMarkHost* host) { return currentHost.replace(host); }

}  // namespace qlt
