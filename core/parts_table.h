#pragma once
// The part numbers of a document, and `Parts`: the part records of every document slot, as
// Parts(slot, n). The records are the slot's Document's (core/document.h); whatever part number
// of a slot is asked for (0 to 200) is there: asked through the table for writing, the records
// up to it are made blank; read from a const table, a record not made reads blank.

#include <array>
#include <cstdint>

#include "core/globals.h"
#include "core/parts_rec.h"

namespace qlt {

// A document holds at most 200 parts, numbers 0 to 199.
inline constexpr int kMaxParts = 200;
inline constexpr int16_t kLastPartNo = kMaxParts - 1;

// Whether n is a part number of the table (0 to 200), which every slot has.
inline bool IsPartsTableNumber(int n) { return n >= 0 && n <= kMaxParts; }

// One flag per part number of a document (-1 = flagged), as the redraw and erase lists of the
// layout editor hold them.
using PartFlags = std::array<int16_t, kMaxParts>;

// Holds nothing itself: each call goes to SlotDocument(slot).
class PartsTable {
 public:
  constexpr PartsTable() = default;
  PartsTable(const PartsTable&) = delete;
  PartsTable& operator=(const PartsTable&) = delete;

  // Parts(slot, part): part 0 to 200 of the slot (200 is the blank record after a full
  // document). A slot or part number outside them throws std::out_of_range; the room of a slot
  // used for the first time may throw std::bad_alloc.
  PartsRec& operator()(int slot, int part);
  const PartsRec& operator()(int slot, int part) const;

  // The highest part number whose record the slot holds; -1 when it holds none.
  int upperBound(int slot) const;

  // Document::reserve, grow and adopt of the slot's document.
  void reserve(int slot, int upper);
  void grow(int slot, int upper);
  void adopt(int slot, PartRecords&& records);
  // The start-up sizing: a slot that holds records keeps part 0 only, with what it holds; the
  // others hold none.
  void keepFirstOnly();
};

}  // namespace qlt
