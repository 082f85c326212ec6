#pragma once
// Whether data in the escape notation is carried by its symbol exactly as written, and if not,
// where and why: each character in a code set that has it, each escape one the notation knows
// and the symbol and its code set can honour, a literal "@" written "@@", digits in pairs in
// code set C. Code 128 follows its symbology's code set tables: set A characters 0 to 95,
// set B 32 to 127, set C digit pairs; FNC1 in every set; FNC2 to FNC4 and the shift in sets A
// and B (the shift before one character of the other set); with automatic code sets every
// character 0 to 127, and a change of set written into the data puts the data after it in that
// set. GS1-128 (EAN128) is Code 128 without FNC2 to FNC4. Code 93 and Code 39 Full ASCII take
// every character 0 to 127 and no barcode function.
//
// New data (typed, pasted, given at print time or by a client) is held to that, but that set A
// takes "{", "}" and DEL as its key filter lets them be typed, shifted into set B. A stored
// document's data is held only to what its symbol carries exactly as written, so that a document
// that printed goes on printing the same symbol: sets A and B take every character 0 to 127, the
// other set's shifted in, every barcode function stands in any set (a start escape changes the
// set, the stop and MOD10 escapes mark nothing) but a shift, which needs a character of the other
// set after it, and the barcode functions of Code 93 and Code 39 Full ASCII are dropped as their
// escapes resolve.

#include <QChar>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace qlt {

enum class EscapedSymbol { kCode128, kGs1128, kFullAscii };

// What is judged: data entering a part, or data a stored document holds.
enum class EscapeJudgement { kNewData, kStoredData };

struct EscapeFault {
  int16_t result = -1;  // -1 a character or escape the symbol cannot carry there; -2 digits of
                        // code set C odd in number
  QString reason;       // where (the character counted from 1) and why, in LangFlag's language
};

// startSet: the part's Code128Set (0 A, 1 B, 2 C, 3 AUTO); not read for full ASCII. Nothing when
// the data is carried as written.
std::optional<EscapeFault> FindEscapeFault(QStringView text, int16_t startSet, EscapedSymbol symbol,
                                           EscapeJudgement judgement = EscapeJudgement::kNewData);

// The length of the escape (or "@@") at `position`, or -1 when it is none the symbol can carry in
// `set` (0 A, 1 B, 2 C; 3 AUTO); "@<A>", "@<B>", "@<C>" and the start escapes update `set`. Only
// the escape itself is judged: a shift with what follows it is judged by FindEscapeFault.
int16_t EscapeItemLength(QStringView text, qsizetype position, int16_t& set, EscapedSymbol symbol);

// The data characters of text that FindEscapeFault takes, with `fnc1` for each FNC1 and the other
// functions left out: the element strings a GS1-128 symbol carries.
QString Gs1ElementText(QStringView text, QChar fnc1);

}  // namespace qlt
