#pragma once
// GS1 data as the parts of the symbols that carry nothing but element strings hold it (GS1
// DataBar, GS1 DataMatrix): FNC1 written "@<FNC1>", and no other escape or "@".

#include <QStringView>

namespace qlt {

inline constexpr QStringView kGs1Fnc1Escape = u"@<FNC1>";

// The place (from 0) of the first "@" that begins no "@<FNC1>"; -1 when there is none.
qsizetype FirstAtOutsideFnc1(QStringView data);

}  // namespace qlt
