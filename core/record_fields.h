#pragma once
// The text fields of the label document file, on top of the little-endian numbers:
// fixed-length CP932 strings, counted UTF-16LE strings and arrays of two-byte character cells.
// Readers never take more bytes than the device still holds.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <limits>

#include "core/little_endian_io.h"

namespace qlt {

// A fixed string of n bytes: the CP932 text cut on a character boundary, filled with blanks.
void PutFixedText(LittleEndianWriter& out, QStringView text, int n);

// A fixed string of n bytes as text, cut at its first NUL and stripped of trailing blanks.
QString TakeFixedText(LittleEndianReader& in, int n);

// The first `length` of the bytes of a fixed string as text (none for a length below 1; a
// double-byte character split by the cut is dropped), cut at the first NUL and stripped of
// trailing blanks.
QString FixedTextPart(QByteArrayView bytes, int length);

// The most characters a counted string holds: its count is 16-bit.
inline constexpr qsizetype kCountedTextCharacters = (std::numeric_limits<int16_t>::max() + 1) / 2;

// A counted string: n = 2 x characters - 1, then the n + 1 bytes of the UTF-16LE text. An empty
// text is written as n = `emptyCount` with no bytes; a longer text than the count can say is cut
// to kCountedTextCharacters.
void PutCountedText(LittleEndianWriter& out, QStringView text, int16_t emptyCount);

// A counted string; any n below 1 is the empty text with no bytes.
QString TakeCountedText(LittleEndianReader& in);

// A character array: the character count c, the length field when one is given, then
// max(c, 1) cells of two bytes. A cell holds one character in CP932, a single-byte character
// followed by a blank; a blank character is stored as " #"; an empty text is one cell of two
// zero bytes.
void PutCharArray(LittleEndianWriter& out, QStringView text, const int16_t* lengthField);

// A character array written as above; `lengthField`, when given, receives the length field
// stored after the count. A count below 1 gives the empty text and its one cell is skipped.
QString TakeCharArray(LittleEndianReader& in, int16_t* lengthField);

}  // namespace qlt
