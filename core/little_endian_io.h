#pragma once
// Numbers and byte runs of the binary files, little-endian and unaligned, as the files hold
// them. The writer collects bytes; the reader takes them from an open device and remembers
// whether any read came up short.

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QtEndian>
#include <cstdint>

namespace qlt {

class LittleEndianWriter {
 public:
  void i16(int16_t value) { put(value); }
  void i32(int32_t value) { put(value); }
  void u8(uint8_t value) { bytes_.append(static_cast<char>(value)); }
  void raw(QByteArrayView bytes) { bytes_.append(bytes); }
  const QByteArray& bytes() const { return bytes_; }

 private:
  template <typename T>
  void put(T value) {
    char buffer[sizeof(T)];
    qToLittleEndian(value, buffer);
    bytes_.append(buffer, sizeof(T));
  }

  QByteArray bytes_;
};

class LittleEndianReader {
 public:
  explicit LittleEndianReader(QIODevice& device) : device_(device) {}

  // Exactly n bytes; on a short read the bytes there were, and ok() turns false for good.
  QByteArray raw(qint64 n) {
    if (n < 0) n = 0;
    QByteArray bytes = device_.read(n);
    if (bytes.size() != n) ok_ = false;
    return bytes;
  }
  int16_t i16() { return take<int16_t>(); }
  int32_t i32() { return take<int32_t>(); }
  uint8_t u8() { return take<uint8_t>(); }

  bool ok() const { return ok_; }

 private:
  template <typename T>
  T take() {
    const QByteArray bytes = raw(sizeof(T));
    return bytes.size() == static_cast<qsizetype>(sizeof(T)) ? qFromLittleEndian<T>(bytes.constData()) : T{};
  }

  QIODevice& device_;
  bool ok_ = true;
};

}  // namespace qlt
