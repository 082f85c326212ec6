#pragma once
// The key filter of data in code sets: set A takes digits, capitals and the marks up to "_",
// set B and AUTO all printable ASCII, set C digits and the letters of its escapes. In a data
// box, the set in force is the one the last "@<A>", "@<B>" or "@<C>" before the key chose
// (else the part's), and set C takes an escape's letters and marks only while an escape that
// set C can hold is being typed: "@<A>", "@<B>", "@<C>", "@<FNC1>" and "@<MOD10>".

#include <QStringView>
#include <cstdint>

namespace qlt {

// 1 refuses, 0 takes; variant is the part's code set.
int16_t RejectedInCodeSet(int16_t key, int16_t variant);
int16_t RejectedInCodeSetAfter(int16_t key, int16_t variant, QStringView before);

}  // namespace qlt
