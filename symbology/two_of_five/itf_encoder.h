#pragma once
// Interleaved 2 of 5 (ITF): an even number of digits in pairs, the first digit of a pair in the
// bars and the second in the spaces, with an optional modulus 10 check digit (weights 3 and 1)
// at the end. Bearer bars belong to the drawing, not to the pattern.

#include <QStringView>
#include <optional>

#include "symbology/linear/encoded_symbol.h"

namespace qlt {

// Nothing when the data is empty, holds a non-digit, or the digits including the check digit
// are not an even number (the caller puts a leading "0" in front where needed).
std::optional<EncodedSymbol> EncodeItf(QStringView data, bool check);

}  // namespace qlt
