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

// Narrow, wide and gap widths in dots; a gap of 0 or less is one narrow width.
DotWidths WidthsOf(int narrow, int wide, int gap);
// Whether every width and the height is at least a dot and no larger than a label can be.
bool SizesDrawable(const DotWidths& widths, int height);

}  // namespace qlt
