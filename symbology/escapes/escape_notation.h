#pragma once
// The "@<NAME>" escape notation of barcode and 2D-code data (names from CtrlCodeTable; "@@"
// stands for one "@"), its translation to plain text and to and from the internal form, and the
// check of data written in it.
//
// Internal form (inside the symbology engine and towards the 2D-code encoders, never stored or
// shown): control characters 1-31 and 127 are raw characters, FNC1 is "@G", a one-character
// code-set shift is "@C", a literal "@" stays "@@"; every other escape stays as written.
//
// The code sets that escapes choose in Code 128 data: code128/code128_escape_sets.h.

#include <QString>
#include <QStringView>
#include <cstdint>

namespace qlt {

// The data as the symbol carries it: character escapes become their characters (including
// NUL), function escapes vanish ("@<FNC1>" stays as written with keepFnc1, for data that goes
// on into GS1 element strings), "@@" becomes "@", an "@" that starts no known escape is dropped.
QString ResolveEscapes(QStringView text, bool keepFnc1 = false);

// Escape notation to the internal form.
QString EscapeToCtrlChar(QStringView text);

// Internal form back to escape notation. The character 0 and "@C" are copied as they are.
QString CtrlCharToEscape(QStringView text);

// 0 valid, -1 a character or escape that is not allowed, -2 an odd number of digits in a stretch
// of code set C: FindEscapeFault (escape_faults.h) in numbers. startSet is the part's
// Code128Set; fullAsciiFlag is 0 for Code 128 and EAN-128 data, 1 for CODE-93 and CODE-39 FULL
// ASCII data.
int16_t CheckEscapeText(QStringView text, int16_t startSet, int16_t fullAsciiFlag);

}  // namespace qlt
