#pragma once
// Interleaved and industrial 2 of 5 as barcode types.

#include "symbology/bar_type_descriptor.h"

namespace qlt {

extern const BarTypeDescriptor kItfDescriptor;
extern const BarTypeDescriptor kIndustrial2of5Descriptor;

}  // namespace qlt
