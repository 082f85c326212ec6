#pragma once
// The date and time format being edited in the text dialog: up to 50 DateItem codes (0 = a
// free slot) with the literal of each slot whose code is 1. The used slots always run from
// slot 0 to the first free one. The text dialog empties it whenever it loads; the text
// transfer fills it from a date part and stores it into one.

#include <QString>
#include <array>
#include <cstdint>

#include "core/parts_rec.h"

namespace qlt {

struct DateItemList {
  std::array<int16_t, kDateItems> codes{};
  std::array<QString, kDateItems> texts{};
};

inline DateItemList DateItems;

}  // namespace qlt
