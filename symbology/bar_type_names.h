#pragma once
// Display names of the barcode types (BarType 0-27) and 2D-code kinds (Bar2DKind 0-6) in the
// current user-interface language, and the order in which the barcode dialog offers the types.

#include <QString>
#include <array>
#include <cstdint>

#include "core/bar_types.h"
#include "symbology/item_list.h"

namespace qlt {

inline constexpr int kBar2DKindCount = 7;

// Filled at start-up and again whenever the language changes; lists filled earlier keep the
// names they were given.
inline std::array<QString, BarType::kCount> BarTypeNames;
inline std::array<QString, kBar2DKindCount> Bar2DNames;

// 0 gives the Japanese names, every other value the English ones.
void SetBarTypeNames(int16_t langFlag);

// The display name of one barcode type (0 to 27) in the language of langFlag, whatever the
// current names are; empty for any other type.
QString BarTypeName(int barType, int16_t langFlag);

// Appends the barcode type names in display order; does not clear the list. Type 10 (postal
// customer code) is never offered, and the industrial 2 of 5 entry (19) follows the interleaved
// one (7). Callers map an entry back to its type by name, not by position.
void SetBarTypeList(ItemList& list);

}  // namespace qlt
