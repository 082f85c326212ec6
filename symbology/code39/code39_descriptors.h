#pragma once
// Code 39 and Code 39 Full ASCII as barcode types.

#include "symbology/bar_type_descriptor.h"

namespace qlt {

extern const BarTypeDescriptor kCode39Descriptor;
extern const BarTypeDescriptor kCode39FullAsciiDescriptor;

}  // namespace qlt
