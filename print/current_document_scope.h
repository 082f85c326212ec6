#pragma once
// The document a window or a run works on, made the current one for as long as routines that
// still read the current document are called on its behalf. Where it is the current one
// already (the programs' windows are made for the current document), nothing changes.

#include <cstdint>
#include <optional>

#include "core/document.h"

namespace qlt {

// While it lives, the current slot is the slot that holds `doc`; a document no slot holds is
// lent to the current slot. After, the current slot is the one before, naming what it named.
class CurrentDocumentScope {
 public:
  explicit CurrentDocumentScope(Document& doc);
  ~CurrentDocumentScope();
  CurrentDocumentScope(const CurrentDocumentScope&) = delete;
  CurrentDocumentScope& operator=(const CurrentDocumentScope&) = delete;

 private:
  int16_t before_;
  std::optional<ScopedSlotDocument> lent_;
};

}  // namespace qlt
