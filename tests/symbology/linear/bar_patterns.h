#pragma once
// Module patterns of reference symbols, written out from the symbology standards' tables one
// character at a time (bars and spaces alternate from a bar; digits are module counts, n/w/g
// narrow, wide and gap elements): what each symbology's pattern test compares an encoder with.

#include <QString>
#include <optional>

#include "symbology/linear/encoded_symbol.h"

namespace qlt {

inline QString Pattern(const std::optional<EncodedSymbol>& symbol) {
  return symbol ? symbol->pattern.text() : QStringLiteral("none");
}

}  // namespace qlt
