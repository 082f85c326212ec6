#pragma once
// The three QR kinds of 2D code: model 1, model 2 and Micro QR.

#include "symbology/bar2d_descriptor.h"

namespace qlt {

extern const Bar2DDescriptor kQrModel1Descriptor;
extern const Bar2DDescriptor kQrModel2Descriptor;
extern const Bar2DDescriptor kMicroQrDescriptor;

}  // namespace qlt
