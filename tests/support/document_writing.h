#pragma once
// Writes a document the test owns to its own path as a Save by its name writes it
// (core/document_save.h), without the editions' boxes: for the tests of what lies below them.

#include <cstdint>
#include <optional>

#include "core/document.h"
#include "core/document_save.h"

namespace qlt::test {

// The document written under its path while the name is still its file (or nothing, or a
// regular file it was not read from): the write's result.
inline std::optional<int16_t> WriteToItsPath(Document& doc) {
  return WriteDocumentFile(doc, doc.path(), ExpectedOwnName(doc, doc.path())).result;
}

}  // namespace qlt::test
