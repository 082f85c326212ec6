#pragma once
// The data of a GS1 DataMatrix (a DataMatrix part with its FNC1 flag, iDmFunc) as a part holds
// it: GS1 element strings, "@<FNC1>" after a field GS1 does not fix the length of when another
// follows. The FNC1 positions are those of GS1-128: the symbol begins with an FNC1 of its own,
// so that one "@<FNC1>" that begins the data is that one, taken once, and a last one, which
// separates nothing, is left out. No other escape and no "@" stand in it; a "~" is data (which
// GS1 data cannot hold), never FNC1. The element strings are held to the one check of GS1 data.

#include <QString>
#include <QStringView>
#include <optional>

#include "symbology/gs1/gs1_element_check.h"

namespace qlt {

// Why the one check refuses the data; nothing when it is sound.
std::optional<Gs1Fault> FindDataMatrixGs1Fault(QStringView data);

// The element strings as the library takes them, the GS character for each FNC1 between fields;
// nothing when the check refuses them.
std::optional<QString> DataMatrixElementStrings(QStringView data);

}  // namespace qlt
