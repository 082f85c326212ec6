#include "symbology/qr/qr_model1.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "symbology/qr/qr_mask.h"
#include "symbology/qr/qr_model1_layout.h"
#include "symbology/qr/qr_model1_tables.h"
#include "symbology/qr/reed_solomon.h"

namespace qlt {

namespace {

constexpr int kLeadingZeroBits = 4;

int DataBitsAvailable(int version, int level) {
  return QrModel1BlocksFor(version, level).dataCodewords() * 8 - kLeadingZeroBits;
}

int StreamBits(const std::vector<QrSegment>& segments, int version) {
  int bits = 0;
  for (const QrSegment& segment : segments) {
    bits += QrSegmentBits(segment, version);
  }
  return bits;
}

bool CountsFit(const std::vector<QrSegment>& segments, int version) {
  return std::all_of(segments.begin(), segments.end(), [version](const QrSegment& s) {
    return s.characters() < (1 << QrCountBits(s.mode, version));
  });
}

bool Fits(const std::vector<QrSegment>& segments, int version, int level) {
  return CountsFit(segments, version) &&
         StreamBits(segments, version) <= DataBitsAvailable(version, level);
}

// Data codewords: leading zeros, segments, terminator, zero bits to the byte boundary, then
// the pad codewords 11101100 and 00010001 in turn.
std::vector<uint8_t> DataCodewords(const std::vector<QrSegment>& segments, int version,
                                   int level) {
  const int capacity = QrModel1BlocksFor(version, level).dataCodewords() * 8;
  QrBitStream stream;
  stream.append(0, kLeadingZeroBits);
  for (const QrSegment& segment : segments) {
    stream.appendSegment(segment, version);
  }
  stream.append(0, std::min(4, capacity - stream.size()));
  stream.append(0, (8 - stream.size() % 8) % 8);
  std::vector<uint8_t> codewords;
  for (int i = 0; i < stream.size(); i += 8) {
    int value = 0;
    for (int b = 0; b < 8; ++b) {
      value = (value << 1) | (stream.bit(i + b) ? 1 : 0);
    }
    codewords.push_back(static_cast<uint8_t>(value));
  }
  for (size_t k = 0; codewords.size() * 8 < static_cast<size_t>(capacity); ++k) {
    codewords.push_back(k % 2 == 0 ? 0xEC : 0x11);
  }
  return codewords;
}

// All data blocks in order, then the correction codewords of each block in the same order.
std::vector<uint8_t> FinalCodewords(const std::vector<uint8_t>& data, int version, int level) {
  const QrModel1Blocks blocks = QrModel1BlocksFor(version, level);
  std::vector<uint8_t> final(data);
  for (int b = 0; b < blocks.blocks; ++b) {
    const auto first = data.begin() + b * blocks.dataPerBlock;
    const std::vector<uint8_t> block(first, first + blocks.dataPerBlock);
    const std::vector<uint8_t> correction = ReedSolomonCorrection(block, blocks.eccPerBlock);
    final.insert(final.end(), correction.begin(), correction.end());
  }
  return final;
}

ModuleMatrix Place(const std::vector<uint8_t>& codewords, int version, int level, int mask) {
  ModuleMatrix symbol = QrModel1FunctionPatterns(version);
  const QrModel1Layout layout = QrModel1LayoutFor(version);
  for (size_t i = 0; i < layout.codewords.size(); ++i) {
    const int value = i < codewords.size() ? codewords[i] : 0;
    const auto modules = layout.codewords[i].modules();
    for (size_t b = 0; b < modules.size(); ++b) {
      const auto [row, column] = modules[b];
      const bool bit = ((value >> (7 - b)) & 1) != 0;
      symbol.setDark(row, column, bit != QrMaskInverts(mask, row, column));
    }
  }
  PlaceQrFormatBits(symbol, QrModel1FormatBits(level, mask));
  return symbol;
}

}  // namespace

ModuleMatrix EncodeQrModel1(const QByteArray& data, bool allowKanji, int level, int version) {
  if (data.isEmpty() || level < 0 || level > 3 || version < 0 || version > kQrModel1Versions) {
    return {};
  }
  const std::vector<QrSegment> segments = SplitQrSegments(data, allowKanji);
  if (version == 0) {
    for (int v = 1; v <= kQrModel1Versions && version == 0; ++v) {
      if (Fits(segments, v, level)) {
        version = v;
      }
    }
  }
  if (version == 0 || !Fits(segments, version, level)) {
    return {};
  }
  const std::vector<uint8_t> codewords =
      FinalCodewords(DataCodewords(segments, version, level), version, level);
  ModuleMatrix best;
  int bestPenalty = std::numeric_limits<int>::max();
  for (int mask = 0; mask < 8; ++mask) {
    ModuleMatrix candidate = Place(codewords, version, level, mask);
    const int penalty = QrMaskPenalty(candidate);
    if (penalty < bestPenalty) {
      bestPenalty = penalty;
      best = std::move(candidate);
    }
  }
  return best;
}

}  // namespace qlt
