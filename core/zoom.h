#pragma once
// Part geometry is held at 100 %. A document file stores it at the document's zoom: the reader
// brings each record to 100 % and the writer takes it back to the zoom.

#include <cstdint>

#include "core/parts_rec.h"

namespace qlt {

inline constexpr int16_t kZoomToFull = 1;    // mode: from the zoom to 100 %
inline constexpr int16_t kZoomFromFull = 0;  // mode: from 100 % to the zoom
// The largest zoom a document window shows its canvas at.
inline constexpr int16_t kLargestZoomRate = 600;

// Scales one part's record: mode 0 from 100 % to `zoom` percent, any other mode from `zoom`
// percent to 100 %. Sizes and left/top edges are scaled, nothing is made whole; the right and
// bottom edges and the dPrevPosi_* copy follow. A round trip may differ in the last bits.
void ZoomPart(PartsRec& part, int16_t mode, int16_t zoom);

// Whether geometry stored at `zoom` can be brought to 100 %.
constexpr bool IsConvertibleZoom(int16_t zoom) { return zoom > 0; }

// A record just read from a file stored at `zoom` (convertible) comes to 100 %; asRead keeps
// its stored and its converted geometry.
void BringToFullSize(PartsRec& part, int16_t zoom);

// The record as a file at `zoom` stores it: the stored geometry when the record still holds
// exactly what was read at that zoom, the record itself at 100 %, otherwise a converted copy
// made in `room`.
const PartsRec& PartAtFileZoom(const PartsRec& part, int16_t zoom, PartsRec& room);

}  // namespace qlt
