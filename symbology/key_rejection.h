#pragma once
// The one key filter of every data field, also used on stored data: which characters a text
// part, each barcode type and each 2D data mode accepts.

#include <cstdint>

namespace qlt {

inline constexpr int16_t kBackspaceKey = 8;

// 1 rejects the key, 0 accepts it. kind is the PartKind (1 text, 2 barcode, 4 2D code).
// mode: text parts 0 = single-byte characters only; barcodes the BarType; 2D codes the QR data
// mode (0 numeric, 1 alphanumeric, 2 kanji, 3 byte). key: the CP932 code. variant: the CodeSet
// of types with code sets, the composite choice of GS1 DataBar types, 0 for QR kinds and 1 for
// DataMatrix and PDF417. Backspace is always accepted.
int16_t IsKeyRejected(int16_t kind, int16_t mode, int16_t key, int16_t variant);

}  // namespace qlt
