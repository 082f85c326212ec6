#pragma once
// The code sets that escapes written into Code 128 and EAN-128 data choose: "@<A>", "@<B>" and
// "@<C>" change the set for the data after them. Code sets count 0 A, 1 B, 2 C.

#include <QString>
#include <QStringView>
#include <cstdint>

namespace qlt {

// The code set of the last "@<A>", "@<B>" or "@<C>" that ends within the first n characters;
// -1 when there is none.
int16_t GetCodeSet(QStringView text, int16_t n);

// The length of the escape starting at the "@" at index `position` (0-based), or -1 when it is
// not valid in the current set of Code 128 (escapes/escape_faults.h). "@<A>", "@<B>" and
// "@<C>" update `set`.
int16_t CheckEscapeItem(QStringView text, qsizetype position, int16_t& set);

}  // namespace qlt
