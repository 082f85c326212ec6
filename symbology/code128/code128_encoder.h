#pragma once
// Code 128, GS1-128 (EAN-128) and SSCC-18. The data comes as the barcode engine prepares it:
// code-set changes "@<A>", "@<B>", "@<C>", the one-character shift "@C", FNC1 ("@<FNC1>" or
// "@G"), FNC2 to FNC4, control characters raw or escaped. Digits in set C are paired here. A
// character that the current set cannot hold is shifted (A and B) or gets a change of set, so
// that every data character reaches the symbol. The MOD 103 check and the stop always follow.

#include <QStringView>
#include <optional>
#include <vector>

#include "symbology/linear/encoded_symbol.h"

namespace qlt {

enum class Code128Set { A = 0, B = 1, C = 2 };

// The symbol values from the start character to the check character (the stop is 106).
// Nothing when the data holds no character or one above 127, an "@" that starts no escape, or a
// shift without a character of the other of sets A and B after it.
std::optional<std::vector<int>> Code128Values(Code128Set start, QStringView data);

// The whole symbol.
std::optional<EncodedSymbol> EncodeCode128(Code128Set start, QStringView data);

// SSCC-18: 17 digits (the check digit is added) or 18 digits with a correct check digit, as
// start C, FNC1, application identifier 00 and the 18 digits. The human-readable text is
// "(00)" and the 18 digits.
std::optional<EncodedSymbol> EncodeSscc18(QStringView data);

}  // namespace qlt
