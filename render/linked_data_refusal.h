#pragma once
// The words that refuse a part whose linked data was cut to the most it may hold
// (content/linked_data.h): every print, preview and check of print data refuses such a part
// instead of printing part of its data.

#include <QString>
#include <cstdint>
#include <optional>

#include "core/parts_list.h"

namespace qlt {

// Why part n of the list cannot print: the length of the data linked into it and the most it
// takes; nothing when its linked data was not cut.
std::optional<QString> LinkedDataCutError(PartList parts, int16_t n);

// The first part of the list whose linked data was cut, with its words; nothing when none was.
std::optional<QString> FindLinkedDataCutError(PartList parts);

}  // namespace qlt
