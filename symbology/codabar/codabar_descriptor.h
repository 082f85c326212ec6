#pragma once
// Codabar (NW-7) as a barcode type.

#include "symbology/bar_type_descriptor.h"

namespace qlt {

extern const BarTypeDescriptor kCodabarDescriptor;

}  // namespace qlt
