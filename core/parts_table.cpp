#include "core/parts_table.h"

#include <algorithm>

namespace qlt {

PartsTable::PartsTable() {
  for (std::vector<PartsRec>& slot : slots_) slot.resize(1);
}

std::size_t PartsTable::roomFor(std::size_t current, int upper) {
  // Documents gain their parts one at a time: room doubles, so the records are moved only a
  // few times on the way to a full document.
  const std::size_t needed = static_cast<std::size_t>(upper) + 1;
  const std::size_t doubled = std::min<std::size_t>(2 * current, kMaxParts + 1);
  return std::max(needed, doubled);
}

void PartsTable::reserve(int upper) {
  for (std::vector<PartsRec>& slot : slots_) {
    if (slot.capacity() <= static_cast<std::size_t>(upper)) slot.reserve(roomFor(slot.capacity(), upper));
  }
}

void PartsTable::grow(int upper) {
  if (upper <= upperBound()) return;
  for (std::vector<PartsRec>& slot : slots_) slot.resize(static_cast<std::size_t>(upper) + 1);
}

void PartsTable::keepFirstOnly() {
  for (std::vector<PartsRec>& slot : slots_) slot.resize(1);
}

}  // namespace qlt
