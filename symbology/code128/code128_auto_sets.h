#pragma once
// The automatic Code 128 code sets of a part's data in escape notation: what the barcode
// renderer draws for CODE-128 and EAN-128 parts whose Code128Set is AUTO.

#include <QStringView>
#include <cstdint>

#include "symbology/code128/code128_sets.h"

namespace qlt {

// The start set (1 A, 2 B, 3 C; the renderer passes it less 1) and the data in escape notation
// with the set changes "@<A>", "@<B>", "@<C>" and shifts "@C" added. barType is 9 (CODE-128)
// or 17 (EAN128); for EAN128 a final FNC1, written "@<FNC1>" or as the two characters "@G", is
// dropped (the renderer puts "@<FNC1>" in front of the result itself).
Code128Choice SelectCode128Sets(QStringView data, int16_t barType);

}  // namespace qlt
