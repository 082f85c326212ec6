/*
 * Backspace is always taken. Types whose descriptor has keyRejectedAfter judge the key against the
 * text before it; all others use the generic filter with the variant.
 */
#include "content/bar_data_keys.h"

#include "symbology/bar_type_descriptor.h"
#include "core/parts_rec.h"
#include "symbology/key_rejection.h"

namespace qlt {

int16_t IsBarDataKeyRejected(int16_t barType, int16_t variant, int16_t key, QStringView before) {
  if (key == kBackspaceKey) return 0;
  const BarTypeDescriptor* descriptor = FindBarType(barType);
  if (descriptor != nullptr && descriptor->keyRejectedAfter != nullptr) {
    return descriptor->keyRejectedAfter(key, variant, before);
  }
  return IsKeyRejected(PartKind::kBarcode, barType, key, variant);
}

}  // namespace qlt
