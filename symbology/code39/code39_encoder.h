#pragma once
// Code 39: the 43 characters "0"-"9", "A"-"Z", "-. $/+%" between the start and stop "*", an
// optional modulus 43 check character, characters separated by inter-character gaps. Full
// ASCII data reaches it already written as Code 39 pairs.

#include <QStringView>
#include <optional>

#include "symbology/linear/encoded_symbol.h"

namespace qlt {

// Nothing when the data is empty or holds a character outside the 43.
std::optional<EncodedSymbol> EncodeCode39(QStringView data, bool check);

}  // namespace qlt
