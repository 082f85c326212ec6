#pragma once
// Look-ups of the barcode dialog: a type from its display name, the fixed height of a GS1
// DataBar symbol, and the entries of the set C check list.

#include <QString>
#include <cstdint>

#include "symbology/item_list.h"

namespace qlt {

// The BarType whose current display name (BarTypeNames) is exactly the name; 0 when none is.
int16_t GetBarTypeNo(const QString& name);

// The height of the GS1 DataBar type of that display name with modules moduleWidth dots wide of
// a printer of `dpi`, in the display unit (millimetres when UnitFlag is 0, inches when it is 1),
// rounded to three decimals. 0 for a name that is not a GS1 DataBar name, and when the printer's
// resolution cannot be had (`dpi` 0).
double GetRssHeight(const QString& name, double moduleWidth, int dpi);

// Appends the seven check choices of Code 128 and EAN-128 in code set C, the same texts in both
// languages; entry e is stored as iCheckOpt e + 1.
void SetCheckOptionList(ItemList& list);

}  // namespace qlt
