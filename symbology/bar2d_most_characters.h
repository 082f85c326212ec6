#pragma once
// The most characters any symbol of a 2D code part's kind carries, whatever version or size it is
// drawn at: QR codes are drawn at the version their data needs, whatever version a part chose,
// and a DataMatrix or PDF417 of free size grows with its data.

#include <cstdint>

#include "core/parts_rec.h"

namespace qlt {

// For a QR code at the part's level (level L where its kind has no such level), in bytes in byte
// mode and else in digits, which every other mode holds fewer of; for DataMatrix and PDF417 the
// digits of the largest symbol. 0 for a number that is no 2D kind.
int16_t Bar2DMostCharacters(const PartsRec& part);

}  // namespace qlt
