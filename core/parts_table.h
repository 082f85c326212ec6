#pragma once
// The part table: one column of part records per document slot, all columns the same length.
// It starts with part index 0 only and grows as documents need more; it never shrinks while
// the program runs.

#include <array>
#include <cstdint>
#include <vector>

#include "core/globals.h"
#include "core/parts_rec.h"

namespace qlt {

// A document holds at most 200 parts, numbers 0 to 199.
inline constexpr int kMaxParts = 200;
inline constexpr int16_t kLastPartNo = kMaxParts - 1;

// One flag per part number of a document (-1 = flagged), as the redraw and erase lists of the
// layout editor hold them.
using PartFlags = std::array<int16_t, kMaxParts>;

class PartsTable {
 public:
  PartsTable();

  // Parts(slot, part). A slot or part index outside the table throws std::out_of_range.
  PartsRec& operator()(int slot, int part) {
    return slots_.at(static_cast<std::size_t>(slot)).at(static_cast<std::size_t>(part));
  }
  const PartsRec& operator()(int slot, int part) const {
    return slots_.at(static_cast<std::size_t>(slot)).at(static_cast<std::size_t>(part));
  }

  // The highest part index of every slot.
  int upperBound() const { return static_cast<int>(slots_[0].size()) - 1; }

  // Makes room for part indices up to `upper` without changing the table; throws
  // std::bad_alloc when memory runs out. After it, grow(upper) allocates nothing.
  void reserve(int upper);
  // Enlarges every slot to part indices 0 to `upper` with blank records, keeping the records
  // it holds. A smaller `upper` changes nothing.
  void grow(int upper);
  // Part index 0 only, keeping record 0 of every slot (the start-up sizing).
  void keepFirstOnly();

  // The capacity to reserve for part indices up to `upper` when `current` records fit.
  static std::size_t roomFor(std::size_t current, int upper);

 private:
  std::array<std::vector<PartsRec>, kSlotCount> slots_;
};

}  // namespace qlt
