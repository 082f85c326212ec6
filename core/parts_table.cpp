#include "core/parts_table.h"

namespace qlt {

void PartsTable::reserve(int slot, int upper) {
  PartRecords& records = slot_(slot, upper);
  // Room for a whole document at once: the records never move, so that a record asked for
  // stays where it is while others are made.
  if (records.capacity() <= static_cast<std::size_t>(upper)) records.reserve(static_cast<std::size_t>(kMaxParts) + 1);
}

void PartsTable::grow(int slot, int upper) {
  if (upper <= upperBound(slot)) return;
  reserve(slot, upper);
  slots_[static_cast<std::size_t>(slot)].resize(static_cast<std::size_t>(upper) + 1);
}

void PartsTable::adopt(int slot, PartRecords&& records) {
  checkPart(static_cast<int>(records.size()));
  PartRecords& column = slots_.at(static_cast<std::size_t>(slot));
  records.reserve(static_cast<std::size_t>(kMaxParts) + 1);
  records.emplace_back();
  column = std::move(records);
}

void PartsTable::keepFirstOnly() {
  for (PartRecords& records : slots_) {
    if (records.size() > 1) records.resize(1);
  }
}

}  // namespace qlt
