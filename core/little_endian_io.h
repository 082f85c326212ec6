#pragma once
// Numbers and byte runs of the binary files, little-endian and unaligned, as the files hold
// them. The writer collects bytes; the reader takes them from an open device and remembers
// whether any read came up short.

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cstdint>

namespace qlt {

class LittleEndianWriter {
 public:
  void i16(int16_t value) { put(value); }
  void i32(int32_t value) { put(value); }
  void f64(double value) { put(std::bit_cast<uint64_t>(value)); }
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
  // The device's size is taken once: asking it again for every field costs a system call each,
  // and a file does not change size while it is read.
  explicit LittleEndianReader(QIODevice& device) : device_(device), size_(device.size()) {}

  // Exactly n bytes; on a short read the bytes there were, and ok() turns false for good. A
  // count past the device's end is not allocated.
  QByteArray raw(qint64 n) {
    if (n < 0) n = 0;
    const qint64 available = std::max<qint64>(remaining(), 0);
    if (n > available) {
      ok_ = false;
      n = available;
    }
    QByteArray bytes = device_.read(n);
    if (bytes.size() != n) ok_ = false;
    return bytes;
  }
  int16_t i16() { return take<int16_t>(); }
  int32_t i32() { return take<int32_t>(); }
  double f64() { return std::bit_cast<double>(take<uint64_t>()); }
  uint8_t u8() { return take<uint8_t>(); }

  // Bytes between the device's position and its end.
  qint64 remaining() const { return size_ - device_.pos(); }

  bool ok() const { return ok_; }
  // A value read was out of its range: the reading has failed for good.
  void fail() { ok_ = false; }

 private:
  template <typename T>
  T take() {
    char bytes[sizeof(T)];
    if (device_.read(bytes, sizeof(T)) != static_cast<qint64>(sizeof(T))) {
      ok_ = false;
      return T{};
    }
    return qFromLittleEndian<T>(bytes);
  }

  QIODevice& device_;
  qint64 size_;
  bool ok_ = true;
};

}  // namespace qlt
