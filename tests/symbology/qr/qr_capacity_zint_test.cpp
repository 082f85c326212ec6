// The model 2 and Micro QR capacities against an independent encoder: each capacity encodes at
// its version and level, and one character more does not.

#include <gtest/gtest.h>
#include <zint.h>

#include <QByteArray>

#include "symbology/qr/qr_capacity.h"

namespace qlt {
namespace {

// One character of each mode, chosen so that the encoder can only use that mode; the kanji is
// given as its Shift JIS bytes.
const QByteArray kModeCharacter[4] = {"7", "A", QByteArray("\x8A\xBF"), "a"};  // 3rd: 漢

bool Encodes(int symbology, int version, int level, int mode, int count) {
  zint_symbol* symbol = ZBarcode_Create();
  symbol->symbology = symbology;
  symbol->input_mode = DATA_MODE;
  symbol->option_1 = level + 1;
  symbol->option_2 = version;
  symbol->option_3 = ZINT_FULL_MULTIBYTE;  // Shift JIS pairs in kanji mode
  const QByteArray data = kModeCharacter[mode].repeated(count);
  const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
  const int result = ZBarcode_Encode(symbol, bytes, static_cast<int>(data.size()));
  ZBarcode_Delete(symbol);
  return result == 0;  // a warning means zint changed what was asked for
}

void ExpectCapacities(int kind, int symbology, int versions) {
  InitQrCapTable();
  for (int version = 1; version <= versions; ++version) {
    for (int16_t level = 0; level < 4; ++level) {
      for (int16_t mode = 0; mode < 4; ++mode) {
        const int capacity = QrCapacity(static_cast<int16_t>(kind), mode, level,
                                        static_cast<int16_t>(version - 1));
        if (capacity > 0) {
          EXPECT_TRUE(Encodes(symbology, version, level, mode, capacity))
              << "version " << version << " level " << level << " mode " << mode;
        }
        EXPECT_FALSE(Encodes(symbology, version, level, mode, capacity + 1))
            << "version " << version << " level " << level << " mode " << mode;
      }
    }
  }
}

TEST(QrCapacityAgainstZint, ModelTwo) { ExpectCapacities(1, BARCODE_QRCODE, 40); }

TEST(QrCapacityAgainstZint, MicroQr) { ExpectCapacities(2, BARCODE_MICROQR, 4); }

}  // namespace
}  // namespace qlt
