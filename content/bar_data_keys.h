#pragma once
// The key filter of a barcode's data box, which knows what was typed before the key: types with
// code sets judge a key in the set in force there (their descriptor's `keyRejectedAfter`), the
// others by their key filter alone.

#include <QStringView>
#include <cstdint>

namespace qlt {

// 1 when the key (a CP932 code) is refused after `before`, 0 when it is taken. variant: the part's
// code set for types with code sets, its composite choice for GS1 DataBar, 0 otherwise.
int16_t IsBarDataKeyRejected(int16_t barType, int16_t variant, int16_t key, QStringView before);

}  // namespace qlt
