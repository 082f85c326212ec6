#pragma once
// Industrial (non-interleaved) 2 of 5: every digit in five bars (two wide) with narrow spaces
// between them, characters separated by inter-character gaps, between a start of two wide and
// one narrow bar and a stop of wide, narrow, wide bars. No check character.

#include <QStringView>
#include <optional>

#include "symbology/linear/encoded_symbol.h"

namespace qlt {

// Nothing when the data is empty or holds a non-digit.
std::optional<EncodedSymbol> EncodeIndustrial25(QStringView data);

}  // namespace qlt
