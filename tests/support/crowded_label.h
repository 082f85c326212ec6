#pragma once
// A label crowded with symbols, each just under the bound on one symbol's pictures but many
// times the bound on what a label's symbols ask together (platform/picture/picture_limits.h):
// 100 DataMatrix parts of the largest cells the printer's page takes for their symbol at 300 dpi,
// about 60 KB as a document. The fuzz regressions hold it as a document (tests/fuzz), the render
// tests draw it on every path.

#include <vector>

#include "core/parts_rec.h"

namespace qlt::test {

inline constexpr int kCrowdedLabelParts = 100;
inline constexpr int kCrowdedLabelDpi = 300;

// The first `count` parts of the label, named "DM1" onwards, drawn in their order.
std::vector<PartsRec> CrowdedLabelParts(int count = kCrowdedLabelParts);

}  // namespace qlt::test
