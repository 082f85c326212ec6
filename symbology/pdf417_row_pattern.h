#pragma once
// The modules of one PDF417 row as the drawing lays them out from the library's module bytes
// (16 bytes per codeword, without its leading bar; see module_bytes.h): the start pattern, every
// codeword led by a dark module, then the stop pattern and one light module, or for truncated
// PDF417 a single dark module and one light module.

#include <cstdint>
#include <span>
#include <vector>

namespace qlt {

inline constexpr int kPdf417BytesPerCodeword = 16;

// Modules of a row of codewords codewords: 17 x codewords + 36, or + 19 when truncated is not 0.
int Pdf417RowWidth(int16_t truncated, int32_t codewords);

// Row row (from 0) of a symbol of codewords codewords per row, true for a dark module. The bytes
// run on through the rows: row r's codeword j starts at byte (r x codewords + j) x 16, which the
// caller has checked the buffer holds.
std::vector<bool> Pdf417RowModules(std::span<const char> modules, int16_t truncated,
                                   int32_t codewords, int32_t row);

}  // namespace qlt
