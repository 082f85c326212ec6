#pragma once
// Where things go in a QR code model 1 symbol. The finder patterns, separators, timing patterns,
// format information and dark module sit as in model 2; there are no alignment patterns and no
// version information. Every codeword fills a block of 8 modules: upright 2 x 4 blocks in two
// strips along the right edge and in the four strips left of the vertical timing pattern,
// lying 4 x 2 blocks in the field between. Some blocks on the right and bottom edges hold the
// extension patterns instead (from version 2 on).

#include <array>
#include <utility>
#include <vector>

#include "symbology/matrix/module_matrix.h"

namespace qlt {

struct QrCodewordBlock {
  int row = 0;     // the block's bottom row
  int column = 0;  // the block's right-hand column
  bool lying = false;

  // Its modules as (row, column), the codeword's most significant bit first: right to left
  // along the bottom row, then the row above.
  std::array<std::pair<int, int>, 8> modules() const;
};

struct QrModel1Layout {
  std::vector<QrCodewordBlock> codewords;  // in codeword order
  std::vector<QrCodewordBlock> extensions;
};

QrModel1Layout QrModel1LayoutFor(int version);

// A symbol of the version's size holding every pattern that is not data: finders with their
// separators, timing, the dark module and the extension patterns (outer line dark, inner line
// light). Format information is left light.
ModuleMatrix QrModel1FunctionPatterns(int version);

// The 15 format bits of model 1: level and mask with their BCH(15,5) check, masked with
// 010100000100101.
int QrModel1FormatBits(int level, int mask);

// Writes both copies of the format bits (bit 0 first) where model 2 has them.
void PlaceQrFormatBits(ModuleMatrix& symbol, int formatBits);

}  // namespace qlt
