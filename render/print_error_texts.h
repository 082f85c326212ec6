#pragma once
// The descriptions of the errors that end a printed page, which the print job shows, in the
// language of LangFlag.

#include <QString>
#include <cstdint>

namespace qlt {

// The picture of part n of the current document could not be made or read.
QString PictureErrorText(int16_t n);

// A label number or a cell position beyond the whole numbers it is counted in.
QString OverflowErrorText();

// A page number below 1.
QString InvalidPageErrorText();

}  // namespace qlt
