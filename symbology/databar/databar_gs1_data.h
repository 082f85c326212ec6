#pragma once
// The GS1 element strings in the data of a GS1 DataBar part: all of RSS Expanded's linear data,
// and the 2D part of a composite, which follows the linear data after "|". Each is checked by the
// one check of GS1 element strings (gs1_element_check.h), "@<FNC1>" standing for FNC1.

#include <QStringView>
#include <optional>

#include "symbology/gs1/gs1_element_check.h"

namespace qlt {

// The first fault of the data's element strings for a DataBar type; nothing when they are sound
// (or the type has none: the linear data of the other types is an item number).
std::optional<Gs1Fault> FindDataBarGs1Fault(int barType, QStringView data);

}  // namespace qlt
