#include "symbology/qr/qr_data_bits.h"

namespace qlt {

namespace {

constexpr char kAlphanumeric[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";

int AlphanumericValue(char c) {
  for (int i = 0; kAlphanumeric[i] != '\0'; ++i) {
    if (kAlphanumeric[i] == c) {
      return i;
    }
  }
  return -1;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int Byte(const QByteArray& data, qsizetype i) { return static_cast<uint8_t>(data.at(i)); }

bool IsLeadByte(int b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// The two-byte codes that kanji mode holds: 0x8140 to 0x9FFC and 0xE040 to 0xEBBF.
bool IsQrKanji(int lead, int trail) {
  const int code = (lead << 8) | trail;
  const bool validTrail = trail >= 0x40 && trail <= 0xFC && trail != 0x7F;
  return validTrail && ((code >= 0x8140 && code <= 0x9FFC) || (code >= 0xE040 && code <= 0xEBBF));
}

QrMode ModeOfOtherRun(const QByteArray& run) {
  bool digits = true;
  bool alphanumeric = true;
  for (const char c : run) {
    digits = digits && IsDigit(c);
    alphanumeric = alphanumeric && AlphanumericValue(c) >= 0;
  }
  if (digits) {
    return QrMode::Numeric;
  }
  return alphanumeric ? QrMode::Alphanumeric : QrMode::Byte;
}

int ModeIndicator(QrMode mode) {
  switch (mode) {
    case QrMode::Numeric:
      return 0b0001;
    case QrMode::Alphanumeric:
      return 0b0010;
    case QrMode::Byte:
      return 0b0100;
    case QrMode::Kanji:
      return 0b1000;
  }
  return 0;
}

}  // namespace

int QrSegment::characters() const {
  return static_cast<int>(mode == QrMode::Kanji ? bytes.size() / 2 : bytes.size());
}

std::vector<QrSegment> SplitQrSegments(const QByteArray& data, bool allowKanji) {
  std::vector<QrSegment> segments;
  QByteArray other;
  QByteArray kanji;
  const auto flushOther = [&] {
    if (!other.isEmpty()) {
      segments.push_back({ModeOfOtherRun(other), other});
      other.clear();
    }
  };
  const auto flushKanji = [&] {
    if (!kanji.isEmpty()) {
      segments.push_back({QrMode::Kanji, kanji});
      kanji.clear();
    }
  };
  qsizetype i = 0;
  while (i < data.size()) {
    const bool pair = allowKanji && IsLeadByte(Byte(data, i)) && i + 1 < data.size();
    if (pair && IsQrKanji(Byte(data, i), Byte(data, i + 1))) {
      flushOther();
      kanji += data.mid(i, 2);
      i += 2;
      continue;
    }
    flushKanji();
    const qsizetype length = pair ? 2 : 1;
    other += data.mid(i, length);
    i += length;
  }
  flushOther();
  flushKanji();
  return segments;
}

int QrCountBits(QrMode mode, int version) {
  const int group = version <= 9 ? 0 : (version <= 26 ? 1 : 2);
  switch (mode) {
    case QrMode::Numeric:
      return 10 + 2 * group;
    case QrMode::Alphanumeric:
      return 9 + 2 * group;
    case QrMode::Byte:
      return group == 0 ? 8 : 16;
    case QrMode::Kanji:
      return 8 + 2 * group;
  }
  return 0;
}

int QrSegmentBits(const QrSegment& segment, int version) {
  const int n = segment.characters();
  int dataBits = 0;
  switch (segment.mode) {
    case QrMode::Numeric:
      dataBits = n / 3 * 10 + (n % 3 == 0 ? 0 : (n % 3 == 1 ? 4 : 7));
      break;
    case QrMode::Alphanumeric:
      dataBits = n / 2 * 11 + (n % 2) * 6;
      break;
    case QrMode::Byte:
      dataBits = n * 8;
      break;
    case QrMode::Kanji:
      dataBits = n * 13;
      break;
  }
  return 4 + QrCountBits(segment.mode, version) + dataBits;
}

void QrBitStream::append(uint32_t value, int bits) {
  for (int i = bits - 1; i >= 0; --i) {
    bits_.push_back(static_cast<uint8_t>((value >> i) & 1U));
  }
}

void QrBitStream::appendSegment(const QrSegment& segment, int version) {
  append(static_cast<uint32_t>(ModeIndicator(segment.mode)), 4);
  append(static_cast<uint32_t>(segment.characters()), QrCountBits(segment.mode, version));
  const QByteArray& b = segment.bytes;
  switch (segment.mode) {
    case QrMode::Numeric:
      for (qsizetype i = 0; i < b.size(); i += 3) {
        const QByteArray group = b.mid(i, 3);
        append(group.toUInt(), group.size() == 3 ? 10 : (group.size() == 2 ? 7 : 4));
      }
      break;
    case QrMode::Alphanumeric:
      for (qsizetype i = 0; i < b.size(); i += 2) {
        if (i + 1 < b.size()) {
          append(static_cast<uint32_t>(AlphanumericValue(b.at(i)) * 45 +
                                       AlphanumericValue(b.at(i + 1))),
                 11);
        } else {
          append(static_cast<uint32_t>(AlphanumericValue(b.at(i))), 6);
        }
      }
      break;
    case QrMode::Byte:
      for (qsizetype i = 0; i < b.size(); ++i) {
        append(static_cast<uint32_t>(Byte(b, i)), 8);
      }
      break;
    case QrMode::Kanji:
      for (qsizetype i = 0; i + 1 < b.size(); i += 2) {
        int code = (Byte(b, i) << 8) | Byte(b, i + 1);
        code -= code <= 0x9FFC ? 0x8140 : 0xC140;
        append(static_cast<uint32_t>((code >> 8) * 0xC0 + (code & 0xFF)), 13);
      }
      break;
  }
}

}  // namespace qlt
