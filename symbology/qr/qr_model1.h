#pragma once
// QR code model 1 (versions 1 to 14), our own encoder: no library here writes this first form of
// QR code. The data stream starts with four zero bits; the blocks are not interleaved (all data
// blocks, then all correction blocks); codewords that the blocks leave over stay zero.

#include <QByteArray>

#include "symbology/matrix/module_matrix.h"
#include "symbology/qr/qr_data_bits.h"

namespace qlt {

// data: bytes of the Japanese code page; allowKanji lets double-byte characters use kanji mode.
// level 0 L, 1 M, 2 Q, 3 H; version 1 to 14, or 0 for the smallest that holds the data.
// An empty matrix when the data is empty or does not fit, or an argument is out of range.
ModuleMatrix EncodeQrModel1(const QByteArray& data, bool allowKanji, int level, int version);

}  // namespace qlt
