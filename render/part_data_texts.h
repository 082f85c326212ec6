#pragma once
// The data text a barcode or two-dimensional code part prints, by its data mode: fixed data,
// the data of the print run as the print-data grid stores it and numbering advances it, or the
// data linked from other parts.

#include <QString>

#include "core/parts_rec.h"

namespace qlt {

// sBarData, sBarVarData or sBarLinkData; empty for any other data mode.
QString BarDataText(const PartsRec& part);

// sBar2DData, sBar2DVarData or sBar2DLinkData; empty for any other data mode.
QString Bar2DDataText(const PartsRec& part);

// What a 2D part's pictures are rebuilt from before a print run: a variable part's data as the
// print-data grid last prepared it (sBar2DPrint), else Bar2DDataText.
QString RebuildBar2DText(const PartsRec& part);

}  // namespace qlt
