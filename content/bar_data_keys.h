#pragma once
// The key filter of a barcode's data box, which knows what was typed before the key: for
// CODE-128 and EAN128 the code set in force there (the last "@<A>", "@<B>" or "@<C>" before it,
// else the part's set), and in code set C, which carries digits only, the letters and marks of an
// escape only while an escape that set C can hold is being typed: "@<A>", "@<B>", "@<C>",
// "@<FNC1>" and "@<MOD10>".

#include <QStringView>
#include <cstdint>

namespace qlt {

// 1 when the key (a CP932 code) is refused after `before`, 0 when it is taken. variant: the part's
// Code128Set for CODE-128 and EAN128, its composite choice for GS1 DataBar, 0 otherwise.
int16_t IsBarDataKeyRejected(int16_t barType, int16_t variant, int16_t key, QStringView before);

}  // namespace qlt
