#include "core/parts_table.h"

#include <utility>

#include "core/document.h"

namespace qlt {

PartsRec& PartsTable::operator()(int slot, int part) { return SlotDocument(slot).part(part); }

const PartsRec& PartsTable::operator()(int slot, int part) const {
  return std::as_const(SlotDocument(slot)).part(part);
}

int PartsTable::upperBound(int slot) const { return SlotDocument(slot).upperBound(); }

void PartsTable::reserve(int slot, int upper) { SlotDocument(slot).reserve(upper); }

void PartsTable::grow(int slot, int upper) { SlotDocument(slot).grow(upper); }

void PartsTable::adopt(int slot, PartRecords&& records) { SlotDocument(slot).adopt(std::move(records)); }

void PartsTable::keepFirstOnly() {
  for (int slot = 0; slot < kSlotCount; ++slot) SlotDocument(slot).keepFirstOnly();
}

}  // namespace qlt
