#pragma once
// The notations of serial numbers: digits, letters, digits and letters (each without the part's
// skip characters) and a custom alphabet. The first character of an alphabet is the digit 0, so
// in the letter notation "A" is 0 and the value after "Z" is "BA". The alphabets are plain values
// built for a part and passed to each conversion.
//
// Patterns (iNumPattern): 0 digits, 1 letters, 2 digits and letters, 3 custom alphabet. The
// conversions take pattern 0 to 2 and b, the number of skip characters: the base is 10 - b,
// 26 - b or 36 - b. The custom alphabet is converted as pattern 2 with b = 36 - its length,
// through the digits-and-letters alphabet built without skip characters.

#include <QString>
#include <QStringView>
#include <cstdint>

namespace qlt {

struct NumAlphabets {
  QString digits;    // "0" to "9" without the skip characters
  QString letters;   // "A" to "Z" without the skip characters
  QString alnum;     // "0" to "9" then "A" to "Z" without the skip characters
  QString custom;    // the custom alphabet, at most 36 characters
};

// The digit, letter and digits-and-letters alphabets without the skip characters (custom empty).
NumAlphabets MakeNumAlphabets(QStringView skip);

// The alphabets without skip characters and the custom alphabet of the text.
NumAlphabets MakeCustomAlphabet(QStringView alphabet);

// The base of pattern 0, 1 or 2 with b skip characters; 0 for other patterns.
int NumBase(int16_t pattern, int b);

// The value at the start of the text (read as Val reads it) written in the notation of
// pattern 0, 1 or 2, most significant character first, without leading zeros; 0 gives the
// alphabet's first character. Empty for other patterns, for a base below 2 and for a negative
// value. A fractional value loses its fraction.
QString NumValueToText(QStringView text, int16_t pattern, int b, const NumAlphabets& alphabets);
QString NumValueToText(double value, int16_t pattern, int b, const NumAlphabets& alphabets);

// The value of a text in the notation of pattern 0, 1 or 2: a character adds its slot among the
// first base characters of the alphabet times the base to the power of its place from the right;
// a character outside them adds 0. 0 for other patterns.
double NumTextToValue(QStringView text, int16_t pattern, int b, const NumAlphabets& alphabets);

// Each character replaced by the one in the same slot of the other alphabet (custom to digits
// and letters, and back); a character found in no slot is dropped.
QString CustomToStdText(QStringView text, const NumAlphabets& alphabets);
QString StdToCustomText(QStringView text, const NumAlphabets& alphabets);

// -1 when every character is "0" to "9"; "A" to "Z"; "A" to "Z" or "0" to "9". Else 0. The
// empty text passes all three.
int16_t IsAllDigits(QStringView text);
int16_t IsAllLetters(QStringView text);
int16_t IsAllAlnum(QStringView text);

}  // namespace qlt
