#pragma once
// What the page set-up and a print say of the resolution a printer's jobs are drawn at and where
// it was learnt, in the language given (0 Japanese, any other value English).

#include <QString>
#include <cstdint>

#include "platform/print_system.h"

namespace qlt {

// The resolution of `printer` and where it comes from: "203 dpi, as the printer it forwards to
// (ipp://host/printers/ZPL) answers"; for a printer whose jobs are refused, why.
QString ResolutionOriginText(const QString& printer, int dpi, const ResolutionOrigin& origin, int16_t langFlag);

// Why a job on `printer` cannot be drawn for the printer that will print it: nothing that can be
// asked tells a resolution to take (the printer it forwards to cannot be asked, a raw queue's
// device cannot be, what was named lies out of bounds) and no setting names one, or it is a class
// of printers of different resolutions none of which takes jobs now (naming them and theirs).
// Empty when a job can be drawn.
QString ResolutionRefusalText(const QString& printer, const ResolutionOrigin& origin, int16_t langFlag);

}  // namespace qlt
