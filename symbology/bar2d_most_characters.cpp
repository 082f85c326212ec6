#include "symbology/bar2d_most_characters.h"

#include "symbology/bar2d_descriptor.h"
#include "symbology/qr/qr_capacity.h"

namespace qlt {

namespace {

// The digits of the largest symbols, 144 x 144 modules and 90 rows of 30 columns.
constexpr int16_t kDataMatrixMostDigits = 3116;
constexpr int16_t kPdf417MostDigits = 2710;

}  // namespace

int16_t Bar2DMostCharacters(const PartsRec& part) {
  const Bar2DDescriptor* descriptor = FindBar2DKind(part.iBar2DKind);
  if (descriptor == nullptr) return 0;
  switch (descriptor->family) {
    case Bar2DFamily::kQr: return QrMostCharacters(part.iBar2DKind, part.iQrMode, part.iErrLevel);
    case Bar2DFamily::kDataMatrix: return kDataMatrixMostDigits;
    case Bar2DFamily::kPdf417: return kPdf417MostDigits;
  }
  return 0;
}

}  // namespace qlt
