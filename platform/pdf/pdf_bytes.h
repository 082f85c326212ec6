#pragma once
// The bytes of a PDF file as they are put together: numbers written as PDF writes them (no
// exponent, at most the decimals asked for, trailing zeros dropped, the same text for the same
// value on every thread), names and hexadecimal glyph codes. A page's bytes are appended to a
// buffer that keeps its memory from page to page.

#include <cstdint>
#include <string>
#include <string_view>

namespace qlt::pdf {

using Bytes = std::string;

// Decimals of a length on a page (a ten-thousandth of a dot) and of a page's size in points.
inline constexpr int kLengthDecimals = 4;
inline constexpr int kPointDecimals = 6;

void AppendInteger(Bytes& out, long long value);
// `value` rounded to `decimals` (at most 6); a value beyond any page (or not a number) is
// written as 0 rather than as text no reader takes.
void AppendNumber(Bytes& out, double value, int decimals = kLengthDecimals);
// A glyph number as four hexadecimal digits, as a two-byte code is written in a string.
void AppendHex4(Bytes& out, unsigned value);

inline void Append(Bytes& out, std::string_view text) { out.append(text); }

}  // namespace qlt::pdf
