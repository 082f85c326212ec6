#pragma once
// Data preparation of one-dimensional barcodes that does not depend on the code sets: the
// Code 39 Full ASCII substitution, the removal of chosen separators from linked data, and the
// FNC1 handling of GS1 DataBar data. "@@" stands for a literal "@" wherever escapes are read.

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

namespace qlt {

// Every character replaced by its Code 39 Full ASCII pair (the published table); the blank,
// "-", ".", digits, "A" to "Z" and every character above code 127 are kept. The text arrives
// with its escapes already resolved, so control characters are the raw characters.
QString ToCode39FullAscii(QStringView text);

// The text without "(" and ")" (kinds[0] set), "-" (kinds[1]) and blanks (kinds[2]). kinds is
// a part's bDelCharKind; any value other than 0 counts as set.
QString RemoveDelChars(QStringView text, const std::array<uint8_t, 3>& kinds);

// Every "@<FNC1>" replaced by the replacement, left to right; a literal "@" written "@@" never
// starts one.
QString ReplaceFnc1(QStringView text, QStringView replacement);

// -1 when the text holds an "@" that is not part of an "@<FNC1>" (GS1 DataBar data takes no
// other escape, nor a literal "@"), else 0.
int16_t HasRssEscape(QStringView text);

}  // namespace qlt
