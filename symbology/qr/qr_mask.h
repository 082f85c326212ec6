#pragma once
// The eight data masks that QR code model 1 and model 2 share, and the penalty by which the
// encoder picks one: long runs, 2 x 2 blocks, finder-like patterns and an uneven dark share.

#include "symbology/matrix/module_matrix.h"

namespace qlt {

// True where mask 0 to 7 inverts the module.
bool QrMaskInverts(int mask, int row, int column);

// Lower is better.
int QrMaskPenalty(const ModuleMatrix& symbol);

}  // namespace qlt
