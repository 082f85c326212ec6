#include "symbology/key_rejection.h"

#include <QStringView>

#include "symbology/bar_type_descriptor.h"
#include "symbology/char_classes.h"
#include "symbology/key_classes.h"

namespace qlt {

namespace {

constexpr QStringView kSetP4 = u" !#$%&'()*+,-./:;<=>?@[\\]^_'";
constexpr QStringView kSetQa = u" $%*+-./:";

int16_t BarcodeKey(int16_t barType, int16_t key, int16_t variant) {
  const BarTypeDescriptor* descriptor = FindBarType(barType);
  if (descriptor == nullptr || descriptor->keyRejected == nullptr) return 1;
  return descriptor->keyRejected(key, variant);
}

int16_t TwoDimensionalKey(int16_t qrMode, int16_t key, int16_t variant) {
  constexpr int16_t kQr = 0;
  constexpr int16_t kMatrixOrPdf = 1;
  if (variant != kQr && variant != kMatrixOrPdf) return 1;
  switch (qrMode) {
    case 0:
      return Reject(Accepted(kDigitKeys, key));
    case 1:
      return variant == kQr ? Reject(Accepted(Keys(true, kUpperCase, kSetQa), key))
                            : Reject(Accepted(Keys(true, kUpperCase, kSetP4, kDoubleQuoteKey), key));
    case 2:
      return variant == kQr ? Reject(IsSingleByteCode(key) == 0) : 1;
    case 3:
      return 0;
    default:
      return 1;
  }
}

}  // namespace

int16_t IsKeyRejected(int16_t kind, int16_t mode, int16_t key, int16_t variant) {
  if (key == kBackspaceKey) return 0;
  switch (kind) {
    case 1: return mode == 0 ? Reject(IsSingleByteCode(key) == 1) : 0;
    case 2: return BarcodeKey(mode, key, variant);
    case 4: return TwoDimensionalKey(mode, key, variant);
    default: return 1;
  }
}

}  // namespace qlt
