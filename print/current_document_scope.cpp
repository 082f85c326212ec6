/*
 * Makes a document current for a scope, then restores the former current slot.
 */
#include "print/current_document_scope.h"

#include "core/globals.h"

namespace qlt {

CurrentDocumentScope::CurrentDocumentScope(Document& doc) : before_(DocNo) {
  if (&CurrentDocument() == &doc) return;
  const int slot = SlotOfDocument(doc);
  if (slot >= 0) {
    DocNo = static_cast<int16_t>(slot);
  } else {
    lent_.emplace(DocNo, doc);
  }
}

CurrentDocumentScope::~CurrentDocumentScope() {
  // The loan ends first, while DocNo still names the slot it was lent to.
  lent_.reset();
  DocNo = before_;
}

}  // namespace qlt
