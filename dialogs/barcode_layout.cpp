/*
 * Looks a bar type up with FindBarType and returns its layout row or data limit; an unknown type
 * gets an empty layout or 0.
 */
#include "dialogs/barcode_layout.h"

#include "symbology/bar_type_descriptor.h"

namespace qlt {

const BarTypeLayout& LayoutOfBarType(int16_t barType) {
  static const BarTypeLayout none;
  const BarTypeDescriptor* info = FindBarType(barType);
  return info == nullptr ? none : info->layout;
}

int BarDataMaxLength(int16_t barType, int16_t composite) {
  const BarTypeDescriptor* info = FindBarType(barType);
  if (info == nullptr) return 0;
  // The composite limit applies only when a composite is chosen and the type has the DataBar cap.
  // For any other type, a composite value is ignored.
  const bool withComposite = composite != 0 && (info->caps & BarCap::kDataBar) != 0;
  return withComposite ? info->maxLengthComposite : info->maxLength;
}

}  // namespace qlt
