#include "symbology/qr/qr_model1_tables.h"

#include <array>
#include <cstddef>

namespace qlt {

namespace {

// Levels L, M, Q, H of each version: correction codewords per block, blocks, data codewords
// per block.
constexpr std::array<std::array<QrModel1Blocks, 4>, kQrModel1Versions> kBlocks{{
    {{{7, 1, 19}, {10, 1, 16}, {13, 1, 13}, {17, 1, 9}}},
    {{{10, 1, 36}, {16, 1, 30}, {22, 1, 24}, {30, 1, 16}}},
    {{{15, 1, 57}, {28, 1, 44}, {36, 1, 36}, {48, 1, 24}}},
    {{{20, 1, 80}, {40, 1, 60}, {50, 1, 50}, {66, 1, 34}}},
    {{{26, 1, 108}, {52, 1, 82}, {66, 1, 68}, {44, 2, 23}}},
    {{{34, 1, 136}, {32, 2, 53}, {42, 2, 43}, {56, 2, 29}}},
    {{{42, 1, 170}, {40, 2, 66}, {52, 2, 54}, {46, 3, 24}}},
    {{{24, 2, 104}, {48, 2, 80}, {64, 2, 64}, {56, 3, 29}}},
    {{{30, 2, 123}, {60, 2, 93}, {50, 3, 52}, {68, 3, 34}}},
    {{{34, 2, 145}, {68, 2, 111}, {58, 3, 61}, {58, 4, 31}}},
    {{{40, 2, 168}, {40, 4, 64}, {52, 4, 52}, {54, 5, 29}}},
    {{{46, 2, 192}, {46, 4, 73}, {58, 4, 61}, {62, 5, 33}}},
    {{{36, 3, 144}, {52, 4, 83}, {66, 4, 69}, {58, 6, 32}}},
    {{{40, 3, 163}, {60, 4, 92}, {60, 5, 62}, {66, 6, 35}}},
}};

}  // namespace

QrModel1Blocks QrModel1BlocksFor(int version, int level) {
  if (version < 1 || version > kQrModel1Versions || level < 0 || level > 3) {
    return {};
  }
  return kBlocks[static_cast<size_t>(version - 1)][static_cast<size_t>(level)];
}

int QrModel1Size(int version) { return 17 + 4 * version; }

}  // namespace qlt
