#pragma once
// Check characters a part may append to its data (its CheckDigitMethod, 0 to 13), the test that
// data fits a method's character set, and the removal of a leading identifier's brackets.
// The symbologies' own check characters are not made here.

#include <QString>
#include <QStringView>
#include <cstdint>

namespace qlt {

// Modulus 7 to 10 (index 0 to 3) over the digit sum; subtractFlag 0 gives the remainder,
// any other value the modulus minus the remainder (0 for remainder 0). An index outside 0 to 3
// gives 0.
int16_t ModCheckDigit(QStringView text, int16_t modulusIndex, int16_t subtractFlag);

// Modulus 10 with weight flag + 2 on the last character and every second one before it.
int16_t Mod10WeightCheck(QStringView text, int16_t weightFlag);

// The Luhn check digit (ISO/IEC 7812-1).
int16_t LuhnCheck(QStringView text);

// The Code 39 modulus 43 check character.
QString Mod43Check(QStringView text);

// The NW-7 modulus 16 check character (never one of the start/stop characters "A" to "D").
QString Mod16Check(QStringView text);

// -1 when the text holds a character the method cannot take, else 0.
int16_t CheckBarChars(QStringView text, int16_t method);

// Drops the first character and the first ")" ("(10)ABC" gives "10ABC"); a text without ")"
// comes back unchanged.
QString RemoveAiParen(QStringView text);

// The text a method appends to the data: a digit or character, empty for method 0 and for
// values outside 0 to 13.
QString CheckCharacterText(QStringView text, int16_t method);

}  // namespace qlt
