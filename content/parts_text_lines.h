#pragma once
// The data text of a text part line by line, as the drawing routines ask for it (GetPartsText
// with its outputs starting empty).

#include <QString>
#include <cstdint>

namespace qlt {

// The line count the data text of part n reports for the editor view; 0 when it gives none.
int16_t PartsTextLineCount(int16_t n);

// Line `line` of part n's data text for the purpose; empty when it gives none.
QString PartsTextLine(int16_t n, int16_t purpose, int16_t line);

}  // namespace qlt
