#pragma once
// Small text routines over the fixed-length strings of records and files.

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstdint>

namespace qlt {

// The text cut before its first NUL and stripped of trailing blanks; leading blanks stay.
QString TrimNull(QStringView text);

// The first n bytes of the text's CP932 form, as text. A double-byte character split by the
// cut is dropped.
QString LeftAnsi(QStringView text, int16_t n);

// n characters "0"; empty for n <= 0.
QString MakeZeroStr(int16_t n);

// The value with a pattern of n "0" placeholders; n <= 0 gives the general number form.
QString ZeroFormat(int16_t n, double value);

// -1 when any character of text occurs in set, else 0.
int16_t HasAnyChar(QStringView set, QStringView text);

// One character per byte, for the bytes 0 to lastIndex inclusive, each byte read as a
// single-byte CP932 code (a byte without a character of its own becomes U+FFFD).
QString BytesToStr(const QByteArray& bytes, int32_t lastIndex);

}  // namespace qlt
