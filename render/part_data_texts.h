#pragma once
// The data text a barcode or two-dimensional code part prints (content/symbol_data_text.h), and
// what a 2D part's pictures are rebuilt from before a print run.

#include <QString>

#include "content/symbol_data_text.h"
#include "core/parts_rec.h"

namespace qlt {

// What a 2D part's pictures are rebuilt from before a print run: a variable part's data as the
// print-data grid last prepared it (sBar2DPrint), else Bar2DDataText.
QString RebuildBar2DText(const PartsRec& part);

}  // namespace qlt
