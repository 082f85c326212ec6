#pragma once
// A slot's part geometry is held at the slot's zoom. Printing, previews and picture building
// bring the parts to 100 % and back around their work.

#include <cstdint>

namespace qlt {

inline constexpr int16_t kZoomToFull = 1;    // mode: from the zoom to 100 %
inline constexpr int16_t kZoomFromFull = 0;  // mode: from 100 % to the zoom

// Scales part n of the slot: mode 0 from 100 % to `zoom` percent, any other mode from `zoom`
// percent to 100 %. Sizes and left/top edges are scaled, nothing is made whole; the right and
// bottom edges and the dPrevPosi_* copy follow. A round trip may differ in the last bits.
void ZoomParts(int16_t slot, int16_t mode, int16_t zoom, int16_t n);

// ZoomParts for every part of the slot's list, in index order.
void ZoomAllParts(int16_t slot, int16_t mode, int16_t zoom);

}  // namespace qlt
