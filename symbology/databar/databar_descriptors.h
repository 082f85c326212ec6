#pragma once
// The six GS1 DataBar types, made as pictures rather than as 1D bars.

#include "symbology/bar_type_descriptor.h"

namespace qlt {

extern const BarTypeDescriptor kDataBarOmniDescriptor;
extern const BarTypeDescriptor kDataBarTruncatedDescriptor;
extern const BarTypeDescriptor kDataBarStackedDescriptor;
extern const BarTypeDescriptor kDataBarStackedOmniDescriptor;
extern const BarTypeDescriptor kDataBarLimitedDescriptor;
extern const BarTypeDescriptor kDataBarExpandedDescriptor;

}  // namespace qlt
