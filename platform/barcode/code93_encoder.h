#pragma once
// Code 93 with its full ASCII extension: the data may hold escapes and control characters
// (barcode-function escapes carry nothing here); every character 0 to 127 is written directly
// or as a shift character and a letter; the two check characters C and K always follow.

#include <QStringView>
#include <optional>

#include "platform/barcode/encoded_symbol.h"

namespace qlt {

// Nothing when the data holds no character or a character above 127.
std::optional<EncodedSymbol> EncodeCode93(QStringView data);

}  // namespace qlt
