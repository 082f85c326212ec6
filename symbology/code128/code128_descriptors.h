#pragma once
// Code 128 and its two GS1 forms, EAN-128 and SSCC-18, as barcode types.

#include "symbology/bar_type_descriptor.h"

namespace qlt {

extern const BarTypeDescriptor kCode128Descriptor;
extern const BarTypeDescriptor kEan128Descriptor;
extern const BarTypeDescriptor kSscc18Descriptor;

}  // namespace qlt
