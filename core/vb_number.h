#pragma once
// The number rules the stored data and typed values follow, in one place: leading-number
// reading of texts, rounding of reals to whole numbers (halves to even) and "0"-pattern
// formatting (halves away from zero).

#include <QString>
#include <QStringView>
#include <cstdint>

namespace qlt {

// The number at the start of a text: blanks, tabs and line feeds are skipped anywhere, then an
// optional sign, digits and one decimal point; reading stops at the first other character.
// No exponents and no "&H" forms. A text without a number gives 0.
double Val(QStringView text);

// Rounds to the nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
double RoundHalfEven(double value);

// Whole numbers of the record fields, rounded halves to even and held to their range.
int16_t ToInt16(double value);
int32_t ToInt32(double value);

// The value formatted as a "0" pattern with at least `integerDigits` digits before the point
// and exactly `decimals` after it; halves go away from zero, decided on the decimal digits the
// value shows (2.675 gives "2.68" with two decimals). integerDigits below 1 means "#".
QString FormatZeros(double value, int integerDigits, int decimals = 0);

// The general number form: the shortest text that reads back as the value, no exponent for
// ordinary magnitudes ("42", "0.5", "-3.25").
QString FormatGeneral(double value);

}  // namespace qlt
