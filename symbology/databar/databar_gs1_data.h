#pragma once
// The GS1 element strings in the data of a GS1 DataBar part: all of RSS Expanded's linear data,
// and the 2D part of a composite, which follows the linear data after "|". They are checked by
// the one check of GS1 element strings (gs1_element_check.h), "@<FNC1>" standing for FNC1, the
// linear part and the composite part together: the item number of the types other than Expanded
// stands for its (01), whose check digit, when it is written, must be right. Data longer than
// either part of the symbol carries (74 digits linear, 338 in the composite) is refused before
// it is read. GS1 DataBar carries GS1's set of 82 characters only:
// a "#" that (8010) may hold cannot go in it. The data is judged so wherever it comes from, a
// stored document's too: the encodation of GS1 DataBar leaves out check digits and packs dates
// and weights, so a symbol of unsound data would carry other data than the part holds.

#include <QStringView>
#include <QtGlobal>
#include <optional>

#include "symbology/gs1/gs1_element_check.h"

namespace qlt {

// The data's element strings for a DataBar type and their first fault, if any (the linear data
// of the types other than Expanded alone is an item number, checked as such).
Gs1Reading ReadDataBarGs1Data(int barType, QStringView data);

// The first fault of ReadDataBarGs1Data.
std::optional<Gs1Fault> FindDataBarGs1Fault(int barType, QStringView data);

// The most characters GS1 DataBar data holds, each FNC1 one: the linear part's, and with a
// composite the "|" and the composite part's.
qsizetype DataBarMostCharacters(bool composite);

}  // namespace qlt
