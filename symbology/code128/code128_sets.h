#pragma once
// The automatic choice of Code 128 code sets (start set and every change of set) for CODE-128
// and EAN-128 parts whose Code128Set is AUTO. It works on the internal form of the data:
// control characters are raw characters, FNC1 is "@G", a literal "@" is "@@", and every other
// escape is still written out. Its output is in the same form with the set changes "@<A>",
// "@<B>", "@<C>" and the shift "@C" (followed by exactly one character encoded in the other of
// sets A and B) added. The escape-notation entry point is SelectCode128Sets in
// symbology/code128/code128_auto_sets.h.
//
// Sets count 1 A, 2 B, 3 C here; positions count from 1. A stretch of set C always holds an
// even number of digits.

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <vector>

#include "core/bar_types.h"

namespace qlt {

inline constexpr int16_t kCode128SetA = 1;
inline constexpr int16_t kCode128SetB = 2;
inline constexpr int16_t kCode128SetC = 3;

// "@<A>" for 1, "@<B>" for 2, "@<C>" for any other value.
QString CodeSetEscape(int16_t set);

// Everything the set choice asks of the rest of a text, the rest from index i (0-based),
// answered at once for every i: the next lowercase letter, control character and run of four
// digit places after every index are found in one pass from the text's end, so that choosing
// the sets of a text takes time in proportion to its length instead of scanning the rest at
// every change. The routines below that look at a whole text ask it about the rest from 0.
class Code128Lookahead {
 public:
  explicit Code128Lookahead(QStringView text);
  // The first lowercase letter / control character at or after i; size() when none.
  qsizetype nextLower(qsizetype i) const;
  qsizetype nextCtrl(qsizetype i) const;
  // Where the first run of four digit places (four digits, or FNC1 and two digits: then the
  // index of its "@") found scanning from i begins; size() when none. A literal "@@" breaks a
  // run, an FNC1 counts as two places (digits before it do not count), a lone "@" leaves the
  // count as it is.
  qsizetype runStart(qsizetype i) const;
  // Set A is preferred when the rest holds a control character before any lowercase letter
  // and before any run; set B when it holds a lowercase letter and either no control character
  // and no run, or the letter before the first control character and before any run.
  bool prefersA(qsizetype i) const;
  bool prefersB(qsizetype i) const;

 private:
  qsizetype size_;
  std::vector<qsizetype> nextLower_;
  std::vector<qsizetype> nextCtrl_;
  // The index of the digit that completes a run, scanning from i with 0 to 3 digit places
  // counted already; size() when the scan finds none.
  std::vector<std::array<qsizetype, 4>> runEnd_;
};

// Position (from 1) of the first lowercase letter / control character, 0 when there is none.
int16_t FirstLowerPos(QStringView text);
int16_t FirstCtrlPos(QStringView text);

// Position (from 1) where the first run of four digit places begins, 0 when there is none.
int16_t FindDigitRun(QStringView text);

// Length of the run of digits and FNC1s at the start of the text, cut so that an FNC1 that
// would start at an even position is left out together with the digit before it.
int16_t DigitRunLength(QStringView text);

// -1 when set A is preferred for the text, else 0.
int16_t PrefersCodeA(QStringView text);

// 1, 2 or 3: the start set the selection begins with; barType is BarType::kCode128 or kEan128.
int16_t StartCodeSet(QStringView text, int16_t barType);

struct Code128Choice {
  int16_t startSet = kCode128SetB;  // 1, 2 or 3
  QString text;                     // internal form with the set changes
};

// The selection over data in the internal form.
Code128Choice ChooseCode128Sets(QStringView text, int16_t barType);

}  // namespace qlt
