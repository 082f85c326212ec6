#pragma once
// The part numbers of a document.

#include <array>
#include <cstdint>

namespace qlt {

// A document holds at most 200 parts, numbers 0 to 199.
constexpr int kMaxParts = 200;
constexpr int16_t kLastPartNo = kMaxParts - 1;

// Whether n is a part number a document answers for (0 to 200; 200 is the blank record after a
// full document).
constexpr bool IsPartsTableNumber(int n) { return n >= 0 && n <= kMaxParts; }

// One flag per part number of a document (-1 = flagged), as the redraw and erase lists of the
// layout editor hold them.
using PartFlags = std::array<int16_t, kMaxParts>;

}  // namespace qlt
