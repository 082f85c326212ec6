#pragma once
// The data of a GS1 DataMatrix (a DataMatrix part with its FNC1 flag, iDmFunc, or one whose data
// begins with "~1") as a part holds it: GS1 element strings, FNC1 written "@<FNC1>" or "~1" (the
// mark of FNC1 in DataMatrix data, which stored documents hold) after a field GS1 does not fix
// the length of when another follows. The FNC1 positions are those of GS1-128: the symbol begins
// with an FNC1 of its own, so that one FNC1 that begins the data is that one, taken once, and a
// last one, which separates nothing, is left out. No other escape and no "@" stand in it. The
// element strings are held to the one check of GS1 data; data longer than the largest
// DataMatrix carries is refused before it is read.

#include <QString>
#include <QStringView>
#include <optional>

#include "core/parts_rec.h"
#include "symbology/gs1/gs1_element_check.h"

namespace qlt {

// Whether a 2D code of `kind` with the FNC1 flag given makes a GS1 DataMatrix of the data.
bool DataMatrixHoldsGs1(int16_t kind, bool fnc1Flag, QStringView data);

// Whether the part's symbol is a GS1 DataMatrix of the data.
bool DataMatrixHoldsGs1(const PartsRec& part, QStringView data);

// The data with "@<FNC1>" for each "~1".
QString WithFnc1Escapes(QStringView data);

// The element strings read and their first fault, if any.
Gs1Reading ReadDataMatrixGs1Data(QStringView data);

// Why the one check refuses the data; nothing when it is sound.
std::optional<Gs1Fault> FindDataMatrixGs1Fault(QStringView data);

// The element strings as the library takes them, the GS character for each FNC1 between fields;
// nothing when the check refuses them.
std::optional<QString> DataMatrixElementStrings(QStringView data);

}  // namespace qlt
