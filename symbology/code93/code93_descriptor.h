#pragma once
// Code 93 as a barcode type.

#include "symbology/bar_type_descriptor.h"

namespace qlt {

extern const BarTypeDescriptor kCode93Descriptor;

}  // namespace qlt
