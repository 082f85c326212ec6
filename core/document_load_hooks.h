#pragma once
// What the document reader needs of the field content engine, which sits above the document
// model: the byte length of barcode data once its escape notation is resolved, and the
// recomputation of linked data after a document is loaded. The programs install the engine's
// routines; without them the data is taken as written and nothing is recomputed.

#include <QString>
#include <cstdint>

namespace qlt {

class Document;

class DocumentLoadHooks {
 public:
  virtual ~DocumentLoadHooks() = default;

  // The CP932 byte length of barcode data after its escapes are resolved (ResolveEscapes).
  virtual int16_t resolvedDataLength(const QString& data);

  // UpdateLinkedParts(0) on the document just read.
  virtual void updateLinkedPartsOf(Document& /*doc*/) {}
};

// The hooks in force; never null.
DocumentLoadHooks& CurrentDocumentLoadHooks();

// Installs hooks (nullptr restores the plain ones) and returns the ones they replace. The
// caller keeps ownership.
DocumentLoadHooks* SetDocumentLoadHooks(DocumentLoadHooks* hooks);

}  // namespace qlt
