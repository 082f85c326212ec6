#pragma once
// The field content engine's side of loading a document: barcode data lengths counted after
// the escape notation is resolved, and linked data recomputed once the document is in. The
// programs install it with SetDocumentLoadHooks at start-up.

#include "core/document_load_hooks.h"

namespace qlt {

class ContentLoadHooks : public DocumentLoadHooks {
 public:
  // The CP932 byte length of ResolveEscapes(data).
  int16_t resolvedDataLength(const QString& data) override;
  // UpdateLinkedParts(0) on the document read.
  void updateLinkedPartsOf(Document& doc) override;
};

}  // namespace qlt
