#pragma once
// A slot's part geometry is held at the slot's zoom. The drawings take their copy of the parts
// to 100 %; picture building brings the parts to 100 % and back around its work.

#include <cstdint>

#include "core/parts_rec.h"

namespace qlt {

inline constexpr int16_t kZoomToFull = 1;    // mode: from the zoom to 100 %
inline constexpr int16_t kZoomFromFull = 0;  // mode: from 100 % to the zoom
// The largest zoom a document window shows its canvas at.
inline constexpr int16_t kLargestZoomRate = 600;

// Scales part n of the slot: mode 0 from 100 % to `zoom` percent, any other mode from `zoom`
// percent to 100 %. Sizes and left/top edges are scaled, nothing is made whole; the right and
// bottom edges and the dPrevPosi_* copy follow. A round trip may differ in the last bits.
void ZoomParts(int16_t slot, int16_t mode, int16_t zoom, int16_t n);

// The same scaling of one part's record.
void ZoomPart(PartsRec& part, int16_t mode, int16_t zoom);

// ZoomParts for every part of the slot's list, in index order.
void ZoomAllParts(int16_t slot, int16_t mode, int16_t zoom);

}  // namespace qlt
