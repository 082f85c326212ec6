#pragma once
// The FNC1 at either end of GS1-128 data in escape notation. The symbol begins with an FNC1 of its
// own, which marks it as GS1-128: an "@<FNC1>" that begins the data is that one, taken once and
// never doubled (a symbol beginning with two reads as another kind of Code 128). With automatic
// code sets an "@<FNC1>" that ends the data separates nothing and is left out of the symbol.

#include <QStringView>

#include "symbology/escapes/fnc1_escape.h"
#include "symbology/gs1/gs1_fnc1_escapes.h"

namespace qlt {

// True when the data ends with `ending`, which begins with "@", and that "@" is not the second
// half of a literal "@@".
bool EndsWithEscaped(QStringView data, QStringView ending);

}  // namespace qlt
