#include "content/content_load_hooks.h"

#include "symbology/escapes/escape_notation.h"
#include "content/linked_data.h"
#include "core/document.h"
#include "core/cp932.h"

namespace qlt {

int16_t ContentLoadHooks::resolvedDataLength(const QString& data) {
  return static_cast<int16_t>(AnsiLength(ResolveEscapes(data)));
}


void ContentLoadHooks::updateLinkedPartsOf(Document& doc) { UpdateLinkedParts(doc.partList(), LinkMode::kEditing); }

}  // namespace qlt
