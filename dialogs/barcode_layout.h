#pragma once
// How the barcode dialog lays itself out for each bar type (the rows of the type's descriptor,
// symbology/bar_type_layout.h), and how much its data box takes.

#include <cstdint>

#include "symbology/bar_type_layout.h"

namespace qlt {

// The layout of a BarType (0 to 27); type 10, never offered, and any other value lay out
// nothing but the narrow bar.
const BarTypeLayout& LayoutOfBarType(int16_t barType);

// The most characters the data box takes for the type, before the cap of the stored field; 0
// for a number that is no barcode type.
int BarDataMaxLength(int16_t barType, int16_t composite);

}  // namespace qlt
