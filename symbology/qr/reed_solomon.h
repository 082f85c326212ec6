#pragma once
// Reed-Solomon error correction over GF(256) with the field polynomial x^8+x^4+x^3+x^2+1 (0x11D)
// and a generator whose roots are a^0, a^1, ..., as QR code uses it.

#include <cstdint>
#include <vector>

namespace qlt {

// The eccCount correction codewords of a block of data codewords.
std::vector<uint8_t> ReedSolomonCorrection(const std::vector<uint8_t>& data, int eccCount);

}  // namespace qlt
