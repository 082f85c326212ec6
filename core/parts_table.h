#pragma once
// The part table: one column of part records for each document slot. A slot holds no records
// until it is used, and grows as its documents need more; only a document read into the slot
// replaces its column. Whatever part number of a slot is asked for (0 to 200) is there: asked
// through the table for writing, the records up to it are made blank; read from a const table,
// a record not made reads blank. A slot's records never move while its column stays: the room
// for a whole document is set aside when the column is made (address space only, until the
// records are made).

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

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

class PartsTable {
 public:
  // Parts(slot, part): part 0 to 200 of the slot (200 is the blank record after a full
  // document). A slot or part number outside them throws std::out_of_range; the room of a slot
  // used for the first time may throw std::bad_alloc.
  PartsRec& operator()(int slot, int part) {
    PartRecords& records = slot_(slot, part);
    if (static_cast<std::size_t>(part) >= records.size()) grow(slot, part);
    return records[static_cast<std::size_t>(part)];
  }
  const PartsRec& operator()(int slot, int part) const {
    const PartRecords& records = slots_.at(static_cast<std::size_t>(slot));
    checkPart(part);
    return static_cast<std::size_t>(part) < records.size() ? records[static_cast<std::size_t>(part)] : BlankPartsRec;
  }

  // The highest part number whose record the slot holds; -1 when it holds none.
  int upperBound(int slot) const { return static_cast<int>(slots_.at(static_cast<std::size_t>(slot)).size()) - 1; }

  // Makes room for the slot's part numbers up to `upper` (at most 200) without changing the
  // table; throws std::bad_alloc when memory runs out. After it, grow(slot, upper) allocates
  // nothing.
  void reserve(int slot, int upper);
  // Enlarges the slot to part numbers 0 to `upper` with blank records, keeping the records it
  // holds. A smaller `upper` changes nothing.
  void grow(int slot, int upper);
  // The records (at most 200) become the slot's column, followed by one blank record; what the
  // slot held goes. The records are taken, not copied: a column read with room for a whole
  // document is never moved. Throws std::bad_alloc, changing nothing, when the room for a whole
  // document cannot be made.
  void adopt(int slot, PartRecords&& records);
  // The start-up sizing: a slot that holds records keeps part 0 only, with what it holds; the
  // others hold none.
  void keepFirstOnly();

 private:
  static void checkPart(int part) {
    if (part < 0 || part > kMaxParts) throw std::out_of_range("part number");
  }
  PartRecords& slot_(int slot, int part) {
    checkPart(part);
    return slots_.at(static_cast<std::size_t>(slot));
  }

  std::array<PartRecords, kSlotCount> slots_;
};

}  // namespace qlt
