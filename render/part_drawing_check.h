#pragma once
// Whether a barcode or 2D-code part can be drawn from the data it holds, found by drawing it as
// the printer's page draws it: the same symbol makers and the same failures that stop a printed
// page, so that data can be refused where it is given instead of stopping a print later.

#include <QString>
#include <cstdint>
#include <optional>

#include "core/parts_rec.h"

namespace qlt {

// Why the printer's page cannot draw the part as its record stands (the data it prints on its
// first label), at `printerDpi` dots per inch, as a refused print words it (the part named, and
// for GS1 data the identifier and why); nothing when it can. The part is drawn alone, on a page
// of no size; parts of other kinds are always drawn.
std::optional<QString> PartDrawingError(const PartsRec& part, int printerDpi);

}  // namespace qlt
