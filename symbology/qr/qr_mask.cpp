#include "symbology/qr/qr_mask.h"

#include <array>
#include <cstddef>
#include <cstdlib>

namespace qlt {

bool QrMaskInverts(int mask, int row, int column) {
  const int i = row;
  const int j = column;
  switch (mask) {
    case 0:
      return (i + j) % 2 == 0;
    case 1:
      return i % 2 == 0;
    case 2:
      return j % 3 == 0;
    case 3:
      return (i + j) % 3 == 0;
    case 4:
      return (i / 2 + j / 3) % 2 == 0;
    case 5:
      return (i * j) % 2 + (i * j) % 3 == 0;
    case 6:
      return ((i * j) % 2 + (i * j) % 3) % 2 == 0;
    case 7:
      return ((i + j) % 2 + (i * j) % 3) % 2 == 0;
    default:
      return false;
  }
}

namespace {

// Runs of five or more modules of one colour, and finder-like 1011101 patterns with four
// light modules on one side, along one line given by an accessor.
template <typename At>
int LinePenalty(int length, At at) {
  int score = 0;
  int run = 1;
  for (int k = 1; k <= length; ++k) {
    if (k < length && at(k) == at(k - 1)) {
      ++run;
      continue;
    }
    if (run >= 5) {
      score += 3 + (run - 5);
    }
    run = 1;
  }
  constexpr std::array<bool, 11> kLightAfter{true,  false, true,  true,  true, false,
                                             true,  false, false, false, false};
  constexpr std::array<bool, 11> kLightBefore{false, false, false, false, true, false,
                                              true,  true,  true,  false, true};
  for (int k = 0; k + 11 <= length; ++k) {
    bool after = true;
    bool before = true;
    for (int m = 0; m < 11; ++m) {
      after = after && at(k + m) == kLightAfter[static_cast<size_t>(m)];
      before = before && at(k + m) == kLightBefore[static_cast<size_t>(m)];
    }
    score += (after ? 40 : 0) + (before ? 40 : 0);
  }
  return score;
}

}  // namespace

int QrMaskPenalty(const ModuleMatrix& symbol) {
  const int rows = symbol.rows();
  const int columns = symbol.columns();
  int score = 0;
  for (int r = 0; r < rows; ++r) {
    score += LinePenalty(columns, [&](int c) { return symbol.isDark(r, c); });
  }
  for (int c = 0; c < columns; ++c) {
    score += LinePenalty(rows, [&](int r) { return symbol.isDark(r, c); });
  }
  int dark = 0;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const bool d = symbol.isDark(r, c);
      dark += d ? 1 : 0;
      if (r + 1 < rows && c + 1 < columns && symbol.isDark(r, c + 1) == d &&
          symbol.isDark(r + 1, c) == d && symbol.isDark(r + 1, c + 1) == d) {
        score += 3;
      }
    }
  }
  const int total = rows * columns;
  if (total > 0) {
    score += 10 * (std::abs(dark * 100 - total * 50) / (total * 5));
  }
  return score;
}

}  // namespace qlt
