#pragma once
// EAN/UPC laid out in printer dots: the digit groups in their places, the guard bars reaching
// into a human-readable line below unless all bars are to be of one height, the add-on bars
// lowered under their digits.

#include <QFont>
#include <optional>

#include "symbology/ean_upc/ean_upc_encoder.h"
#include "symbology/linear/symbol_layout.h"

class QPaintDevice;

namespace qlt {

struct EanUpcLayoutValues {
  int module = 1;   // module width in dots
  int height = 0;   // bar height in dots
  TextPlace place = TextPlace::None;
  bool oneBarHeight = false;  // no longer guard bars
};

// Nothing when the symbol would be larger than kLargestSymbolDots.
std::optional<SymbolLayout> LayoutEanUpcSymbol(const EanUpcSymbol& symbol, const EanUpcLayoutValues& values,
                                               const QFont& font, const QPaintDevice* device);

}  // namespace qlt
