/*
 * Holds copied parts in a vector ended by the first record of kind kEmpty, and per-document paste
 * counts in a map keyed by document address.
 */
#include "editor/commands/parts_clipboard.h"

#include <algorithm>

#include "core/document.h"

namespace qlt {

void PartsClipboard::clear(const Document& doc) {
  const auto size = std::max(records_.size(), static_cast<std::size_t>(doc.upperBound() + 1));
  records_.assign(size, PartsRec{});
}

void PartsClipboard::add(const PartsRec& part) {
  const auto k = static_cast<std::size_t>(count());
  // With no blank left, a record is appended so the write stays in range.
  if (k == records_.size()) records_.emplace_back();
  records_[k] = part;
}

int16_t PartsClipboard::count() const {
  const auto end = std::find_if(records_.begin(), records_.end(),
                                [](const PartsRec& part) { return part.iKind == PartKind::kEmpty; });
  return static_cast<int16_t>(end - records_.begin());
}

const PartsRec& PartsClipboard::at(int16_t j) const { return records_.at(static_cast<std::size_t>(j)); }

int16_t PartsClipboard::pastesInto(const Document& doc) const {
  const auto found = pastes_.find(&doc);
  // A document never pasted into counts 0.
  return found != pastes_.end() ? found->second : int16_t{0};
}

void PartsClipboard::notePasteInto(const Document& doc) { ++pastes_[&doc]; }

}  // namespace qlt
