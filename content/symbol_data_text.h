#pragma once
// The data text a barcode or two-dimensional code part holds for its data mode: fixed data, the
// data of the print run as the print-data grid stores it, or the data linked from other parts.

#include <QString>

#include "core/parts_rec.h"

namespace qlt {

// sBarData, sBarVarData or sBarLinkData; empty for any other data mode.
QString BarDataText(const PartsRec& part);

// sBar2DData, sBar2DVarData or sBar2DLinkData; empty for any other data mode.
QString Bar2DDataText(const PartsRec& part);

// BarDataText of a barcode part, Bar2DDataText of a two-dimensional code part; empty for any
// other kind.
QString SymbolDataText(const PartsRec& part);

}  // namespace qlt
