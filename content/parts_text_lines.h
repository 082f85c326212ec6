#pragma once
// The data text of a text part line by line, as the drawing routines ask for it (GetPartsText
// with its outputs starting empty).

#include <QString>
#include <cstdint>

#include "core/parts_list.h"

namespace qlt {

// The line count the data text of part n of the list reports for the editor view; 0 when it
// gives none.
int16_t PartsTextLineCount(PartList parts, int16_t n);

// Line `line` of the data text of part n of the list for the purpose; empty when it gives none.
QString PartsTextLine(PartList parts, int16_t n, int16_t purpose, int16_t line);

}  // namespace qlt
