#pragma once
// The program's other documents, empty, for tests of code that must leave them alone: each is
// lent to its slot while it lives, so that whatever code still reaching documents by slot
// wrote into one of them shows in its parts.

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "core/document.h"
#include "core/globals.h"
#include "core/parts_rec.h"
#include "tests/support/document_fixtures.h"

namespace qlt::test {

class OtherDocuments {
 public:
  // Slots `first` to the last one each name one of them.
  explicit OtherDocuments(int first) {
    for (int slot = first; slot < kSlotCount; ++slot) {
      lendings_.push_back(std::make_unique<ScopedSlotDocument>(slot, documents_.at(static_cast<std::size_t>(slot))));
    }
  }

  // The parts of each, by slot; none for a slot not lent.
  std::vector<std::vector<PartsRec>> parts() const {
    std::vector<std::vector<PartsRec>> held;
    for (const Document& doc : documents_) held.push_back(PartsOf(doc));
    return held;
  }

 private:
  std::array<Document, kSlotCount> documents_;
  std::vector<std::unique_ptr<ScopedSlotDocument>> lendings_;
};

}  // namespace qlt::test
