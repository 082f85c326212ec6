#pragma once
// The two DataMatrix kinds of 2D code: square and rectangular symbols.

#include "symbology/bar2d_descriptor.h"

namespace qlt {

extern const Bar2DDescriptor kDataMatrixSquareDescriptor;
extern const Bar2DDescriptor kDataMatrixRectangleDescriptor;

}  // namespace qlt
