#pragma once
// The data bit stream of a QR symbol: the data cut into mode segments (numeric, alphanumeric,
// 8-bit byte, kanji) and each segment written as mode indicator, character count and data bits.

#include <QByteArray>
#include <cstdint>
#include <vector>

namespace qlt {

// In the order of the QR capacity tables.
enum class QrMode { Numeric = 0, Alphanumeric = 1, Kanji = 2, Byte = 3 };

struct QrSegment {
  QrMode mode = QrMode::Byte;
  QByteArray bytes;  // kanji segments hold two bytes of the Japanese code page per character

  int characters() const;
};

// Runs of kanji (Japanese code page pairs that QR kanji mode holds, only when allowKanji) and
// runs of everything else; a run of other bytes is numeric when it is all digits, alphanumeric
// when every byte is in the QR alphanumeric set, else 8-bit bytes.
std::vector<QrSegment> SplitQrSegments(const QByteArray& data, bool allowKanji);

// Width of the character count of a QR (not Micro QR) version.
int QrCountBits(QrMode mode, int version);

// Bits a segment takes in a version: mode indicator, count and data.
int QrSegmentBits(const QrSegment& segment, int version);

class QrBitStream {
 public:
  void append(uint32_t value, int bits);
  void appendSegment(const QrSegment& segment, int version);
  int size() const { return static_cast<int>(bits_.size()); }
  bool bit(int index) const { return bits_[static_cast<size_t>(index)] != 0; }

 private:
  std::vector<uint8_t> bits_;
};

}  // namespace qlt
