#pragma once
// A Windows metafile split into its parts: the placeable header (extent and units per inch),
// the object-table size of the standard header, and the records in file order. Records are
// views into the caller's bytes, which must outlive them.

#include <QByteArrayView>
#include <QRect>
#include <cstdint>
#include <optional>
#include <vector>

namespace qlt {

// A record's parameters as the 16-bit little-endian words they are stored as. Reading past the
// end gives 0; complete() tells whether a record has the words it needs.
class WmfParams {
 public:
  explicit WmfParams(QByteArrayView bytes) : bytes_(bytes) {}
  int words() const { return static_cast<int>(bytes_.size() / 2); }
  bool complete(int needed) const { return words() >= needed; }
  uint16_t word(int index) const;
  int16_t value(int index) const { return static_cast<int16_t>(word(index)); }
  uint32_t dword(int index) const { return word(index) | (uint32_t{word(index + 1)} << 16); }
  // The bytes from word `index` on (at most `length` of them).
  QByteArrayView bytesFrom(int index, qsizetype length = -1) const;

 private:
  QByteArrayView bytes_;
};

struct WmfRecord {
  uint16_t function = 0;
  WmfParams params{QByteArrayView()};
};

struct WmfDocument {
  int16_t left = 0;  // the placeable extent, in the metafile's logical units
  int16_t top = 0;
  int16_t right = 0;
  int16_t bottom = 0;
  int unitsPerInch = 0;
  int objectCount = 0;
  std::vector<WmfRecord> records;  // up to, not including, the end record
};

// Nothing when the bytes are not a metafile with a placeable header or a record runs past the
// end of the file.
std::optional<WmfDocument> ReadWmf(QByteArrayView bytes);

// The records of a metafile with or without the placeable header; nothing when its standard
// header is cut short or a record runs past the end of the file.
std::optional<std::vector<WmfRecord>> ReadWmfRecords(QByteArrayView bytes);

}  // namespace qlt
