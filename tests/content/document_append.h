#pragma once
// Builds the documents of the content and render tests: parts appended to a document of the
// test's own as the editor appends them.

#include "core/document.h"
#include "core/parts_list.h"
#include "core/parts_rec.h"

namespace qlt::test {

// Appends the part at the end marker of the document's list, growing it as the editor does;
// its number, or -1 when the list is full.
inline int16_t AppendPart(Document& doc, const PartsRec& part) {
  const int16_t n = GetFreePartsNo(doc);
  if (n < 0 || !GrowPartsTables(doc, n + 1)) return -1;
  doc.part(n) = part;
  return n;
}

}  // namespace qlt::test
