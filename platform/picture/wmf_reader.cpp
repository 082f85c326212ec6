#include "platform/picture/wmf_reader.h"

#include <algorithm>

#include "platform/picture/byte_fields.h"

namespace qlt {

namespace {

constexpr uint32_t kPlaceableKey = 0x9AC6CDD7u;
constexpr qsizetype kPlaceableBytes = 22;
constexpr qsizetype kStandardHeaderBytes = 18;
constexpr uint16_t kEndRecord = 0x0000;

}  // namespace

uint16_t WmfParams::word(int index) const {
  // A word cut short by the end of the record reads as 0, as one past it does.
  const qsizetype at = qsizetype{index} * 2;
  if (index < 0 || at + 1 >= bytes_.size()) return 0;
  return static_cast<uint16_t>(LittleEndianAt(bytes_, at, 2));
}

QByteArrayView WmfParams::bytesFrom(int index, qsizetype length) const {
  const qsizetype at = qsizetype{index} * 2;
  if (index < 0 || at > bytes_.size()) return {};
  const qsizetype available = bytes_.size() - at;
  return bytes_.sliced(at, length < 0 ? available : std::min(length, available));
}

std::optional<std::vector<WmfRecord>> ReadWmfRecords(QByteArrayView bytes) {
  const QByteArrayView standard =
      LittleEndianAt(bytes, 0, 4) == kPlaceableKey ? bytes.sliced(std::min(kPlaceableBytes, bytes.size())) : bytes;
  const qsizetype headerBytes = qsizetype{2} * LittleEndianAt(standard, 2, 2);
  if (headerBytes < kStandardHeaderBytes || headerBytes > standard.size()) return std::nullopt;
  std::vector<WmfRecord> records;
  for (qsizetype at = headerBytes;;) {
    if (at + 6 > standard.size()) return std::nullopt;  // no end record
    const qsizetype recordBytes = qsizetype{2} * LittleEndianAt(standard, at, 4);
    const auto function = static_cast<uint16_t>(LittleEndianAt(standard, at + 4, 2));
    if (function == kEndRecord) return records;
    if (recordBytes < 6 || recordBytes > standard.size() - at) return std::nullopt;
    records.push_back({function, WmfParams(standard.sliced(at + 6, recordBytes - 6))});
    at += recordBytes;
  }
}

std::optional<WmfDocument> ReadWmf(QByteArrayView bytes) {
  if (bytes.size() < kPlaceableBytes + kStandardHeaderBytes) return std::nullopt;
  if (LittleEndianAt(bytes, 0, 4) != kPlaceableKey) return std::nullopt;
  std::optional<std::vector<WmfRecord>> records = ReadWmfRecords(bytes);
  if (!records) return std::nullopt;
  WmfDocument document;
  document.left = static_cast<int16_t>(LittleEndianAt(bytes, 6, 2));
  document.top = static_cast<int16_t>(LittleEndianAt(bytes, 8, 2));
  document.right = static_cast<int16_t>(LittleEndianAt(bytes, 10, 2));
  document.bottom = static_cast<int16_t>(LittleEndianAt(bytes, 12, 2));
  document.unitsPerInch = static_cast<int>(LittleEndianAt(bytes, 14, 2));
  document.objectCount = static_cast<int>(LittleEndianAt(bytes, kPlaceableBytes + 10, 2));
  document.records = std::move(*records);
  return document;
}

}  // namespace qlt
