#pragma once
// Code 93 with its full ASCII extension: the data may hold character escapes and control
// characters; the escapes of barcode functions (FNC1 to FNC4, shift, code sets), which Code 93
// cannot carry, resolve to nothing; every character 0 to 127 is written directly or as a shift
// character and a letter; the two check characters C and K always follow.

#include <QStringView>
#include <optional>

#include "symbology/linear/encoded_symbol.h"

namespace qlt {

// Nothing when the data holds no character, a character above 127 or an "@" that starts no
// escape.
std::optional<EncodedSymbol> EncodeCode93(QStringView data);

}  // namespace qlt
