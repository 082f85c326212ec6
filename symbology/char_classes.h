#pragma once
// Character-class tests over CP932 codes (signed 16-bit: single-byte characters 0 to 255,
// double-byte characters outside that range). Like the key filters they answer 1 for a
// character outside the class and 0 otherwise, except where a name says "is" or "has".

#include <QStringView>
#include <cstdint>

namespace qlt {

// Letters are A-Z and a-z only. caseMode 0 both cases, 1 upper only, 2 lower only; any other
// value accepts no letter. 0 = an allowed letter, 1 otherwise.
int16_t IsLetterChar(int16_t code, int16_t caseMode);

// 0 for "0" to "9", and for "." when dotFlag is 1; 1 otherwise.
int16_t NotDigitChar(int16_t code, int16_t dotFlag);

// 0 when the character is one of the set's characters (exact, case-sensitive), 1 otherwise.
int16_t NotInCharSet(int16_t code, QStringView set);

// 1 for a single-byte code (0 to 255), 0 otherwise.
int16_t IsSingleByteCode(int16_t code);

// 1 when a character of the text is not single-byte (a character CP932 cannot hold counts as
// such), 0 otherwise.
int16_t HasDoubleByte(QStringView text);

// 1 when a character of the text is a single-byte code above 165 (half-width katakana from
// "ｦ" on), 0 otherwise.
int16_t HasKanaChar(QStringView text);

}  // namespace qlt
