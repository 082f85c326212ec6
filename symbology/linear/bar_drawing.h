#pragma once
// The pieces every one-dimensional symbol shares: its human-readable line and its widths.

#include <QString>
#include <optional>

#include "symbology/linear/encoded_symbol.h"
#include "symbology/linear/symbol_layout.h"

namespace qlt {

// The line under or over the bars: the data, then the check characters when shown, between
// the start and stop characters when shown.
QString HumanReadableLine(const std::optional<EncodedSymbol>& symbol, bool showCheck, bool showStartStop);

// No label is wider or taller than this many dots at any printer's resolution (over a metre at
// 600 dpi): a document asking more of a bar, a gap or the bar height makes no symbol.
inline constexpr int kLargestDots = 1 << 15;
// Nor is the human-readable line's character larger than this many pixels across or down (35 cm
// at 600 dpi); Qt's measures of a face wrap from about 16,000 pixels on.
inline constexpr int kLargestCharacterDots = 1 << 13;

// Narrow, wide and gap widths in dots; a gap of 0 or less is one narrow width.
DotWidths WidthsOf(int narrow, int wide, int gap);
// Whether every width and the height is at least a dot and no larger than a label can be.
bool SizesDrawable(const DotWidths& widths, int height);
// Whether a character size of the human-readable line (negative or positive pixels, 0 for the
// face's own) is no larger than kLargestCharacterDots.
bool CharacterSizeDrawable(int pixels);

}  // namespace qlt
