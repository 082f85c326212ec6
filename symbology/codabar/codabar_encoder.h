#pragma once
// Codabar (NW-7): start and stop characters A to D (T, N, *, E accepted as their other names),
// data of digits and "-$:/.+", an optional modulus 16 check character, characters separated by
// inter-character gaps.

#include <QStringView>
#include <optional>

#include "symbology/linear/encoded_symbol.h"

namespace qlt {

// Nothing when a start, stop or data character is not one of Codabar's or the data is empty.
std::optional<EncodedSymbol> EncodeCodabar(QChar start, QChar stop, QStringView data, bool check);

}  // namespace qlt
