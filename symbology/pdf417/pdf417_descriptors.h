#pragma once
// The two PDF417 kinds of 2D code: the full symbol and the truncated one.

#include "symbology/bar2d_descriptor.h"

namespace qlt {

extern const Bar2DDescriptor kPdf417Descriptor;
extern const Bar2DDescriptor kPdf417TruncatedDescriptor;

}  // namespace qlt
