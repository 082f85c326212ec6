#pragma once
// The postal customer code: a type documents may name, which is neither offered nor drawn.

#include "symbology/bar_type_descriptor.h"

namespace qlt {

extern const BarTypeDescriptor kPostalCustomerDescriptor;

}  // namespace qlt
