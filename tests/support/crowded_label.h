#pragma once
// A label crowded with symbols, each just under the bound on one symbol's pictures but many
// times the bound on what a label's symbols cost together (render/symbol_cost.h):
// 100 DataMatrix parts of the largest cells the printer's page takes for their symbol at 300 dpi,
// about 60 KB as a document. And a label dense with modules: 100 DataMatrix parts of the
// largest symbol (144 x 144 modules) in small cells, whose pictures are small but whose symbols
// take long to encode and draw together. The fuzz regressions hold them as documents
// (tests/fuzz), the render tests draw them on every path.

#include <vector>

#include "core/parts_rec.h"

namespace qlt::test {

inline constexpr int kCrowdedLabelParts = 100;
inline constexpr int kCrowdedLabelDpi = 300;

// The first `count` parts of the label, named "DM1" onwards, drawn in their order.
std::vector<PartsRec> CrowdedLabelParts(int count = kCrowdedLabelParts);

// The digits of each dense part's data: they take the largest DataMatrix symbol.
inline constexpr int kDenseSymbolDigits = 3000;
// The first `count` parts of the dense label, named "DM1" onwards, drawn in their order.
std::vector<PartsRec> DenseLabelParts(int count = kCrowdedLabelParts);

}  // namespace qlt::test
