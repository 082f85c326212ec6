#pragma once
// The rows the key filters of data fields are made of: what one row accepts (digits, letters
// of a case, a set of marks, up to two codes more), and the rows several types share. Each
// barcode type's filter sits with its symbology and is made of these.

#include <QStringView>
#include <cstdint>

namespace qlt {

inline constexpr int16_t kDoubleQuoteKey = 34;

// Letter modes of a row, as IsLetterChar takes them; kNoLetters accepts none.
inline constexpr int16_t kBothCases = 0;
inline constexpr int16_t kUpperCase = 1;
inline constexpr int16_t kNoLetters = -1;

// The marks of printable ASCII (codes 32 to 126 but digits and letters).
inline constexpr QStringView kAsciiMarks = u" !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";

// What one row of a filter accepts.
struct KeyRow {
  bool digits = false;
  int16_t letters = kNoLetters;  // case mode
  QStringView set;
  int16_t extra1 = -1;
  int16_t extra2 = -1;
};

constexpr KeyRow Keys(bool digits, int16_t letters = kNoLetters, QStringView set = {}, int16_t extra1 = -1,
                      int16_t extra2 = -1) {
  return KeyRow{digits, letters, set, extra1, extra2};
}

inline constexpr KeyRow kDigitKeys = Keys(true);
inline constexpr KeyRow kPrintableAsciiKeys = Keys(true, kBothCases, kAsciiMarks);

bool Accepted(const KeyRow& row, int16_t key);

// 1 refuses, 0 takes: the key filters' answer.
constexpr int16_t Reject(bool accepted) { return accepted ? 0 : 1; }

// The filters of every type of digits only, and of every type of full ASCII; variant unused.
int16_t RejectedUnlessDigit(int16_t key, int16_t variant);
int16_t RejectedUnlessPrintableAscii(int16_t key, int16_t variant);

}  // namespace qlt
