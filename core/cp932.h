#pragma once
// Text in files, records and byte counts is CP932 (the Japanese Windows code page). Every
// conversion between that and QString goes through here, by the tables of cp932_tables.h.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace qlt {

struct Cp932Bytes {
  QByteArray bytes;              // each character CP932 cannot hold is written as "?"
  qsizetype firstUnmappable = -1;  // index in the text of the first such character, -1 if none
  bool complete() const { return firstUnmappable < 0; }
};

Cp932Bytes EncodeCp932(QStringView text);

// Bytes to text. A lead byte without its trail byte at the end is dropped; a byte sequence
// that is not CP932 becomes U+FFFD.
QString DecodeCp932(QByteArrayView bytes);

// True when every character of the text has a CP932 form.
bool IsCp932Text(QStringView text);

// The number of CP932 bytes of the text (an unmappable character counts one byte).
int AnsiLength(QStringView text);

// The first n bytes of the text's CP932 form, decoded again; a double-byte character split by
// the cut is dropped.
QString LeftAnsiBytes(QStringView text, int n);

// The CP932 code of one character as a signed 16-bit value: single-byte characters 0 to 255,
// double-byte ones lead * 256 + trail (negative for lead bytes from 0x80). Nothing when the
// character has no CP932 form.
std::optional<int16_t> AnsiCode(char16_t character);

// The character of a CP932 code (0 to 255, or a double-byte code as AnsiCode gives it).
// Nothing when the code stands for no character.
std::optional<char16_t> CharFromAnsiCode(int code);

}  // namespace qlt
