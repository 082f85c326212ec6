#include "core/bar_types.h"

namespace qlt {

bool BarTypeStoresCodeSet(int type) { return type == BarType::kCode128 || type == BarType::kEan128; }

bool BarTypeShiftsWithQuietZone(int type) {
  switch (type) {
    case BarType::kJan13:
    case BarType::kJan13AddOn2:
    case BarType::kJan13AddOn5:
    case BarType::kUpcA:
    case BarType::kUpcAAddOn2:
    case BarType::kUpcAAddOn5:
    case BarType::kUpcE:
    case BarType::kUpcEAddOn2:
    case BarType::kUpcEAddOn5:
      return false;
    default:
      return true;
  }
}

}  // namespace qlt
