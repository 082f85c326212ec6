// The one table of 2D kinds, every descriptor named here for the reason bar_type_registry.cpp
// gives: nothing in a static library may rely on registering itself.

#include <array>

#include "symbology/bar2d_descriptor.h"
#include "symbology/bar_type_names.h"
#include "symbology/datamatrix/datamatrix_descriptors.h"
#include "symbology/pdf417/pdf417_descriptors.h"
#include "symbology/qr/qr_descriptors.h"

namespace qlt {

namespace {

// Row i describes kind i, in the order of the dialog's kind list.
constexpr std::array<const Bar2DDescriptor*, kBar2DKindCount> kRows = {
    &kQrModel1Descriptor,         &kQrModel2Descriptor, &kMicroQrDescriptor,         &kDataMatrixSquareDescriptor,
    &kDataMatrixRectangleDescriptor, &kPdf417Descriptor, &kPdf417TruncatedDescriptor,
};

}  // namespace

const Bar2DDescriptor* FindBar2DKind(int kind) {
  if (kind < 0 || kind >= static_cast<int>(kRows.size())) return nullptr;
  return kRows[static_cast<std::size_t>(kind)];
}

bool Bar2DKindIs(int kind, Bar2DFamily family) {
  const Bar2DDescriptor* descriptor = FindBar2DKind(kind);
  return descriptor != nullptr && descriptor->family == family;
}

int16_t Bar2DKeyVariant(int kind) {
  const Bar2DDescriptor* descriptor = FindBar2DKind(kind);
  return descriptor != nullptr ? descriptor->keyVariant : int16_t{1};
}

bool Bar2DControlCodes(int kind, int16_t qrMode) {
  const Bar2DDescriptor* descriptor = FindBar2DKind(kind);
  return descriptor != nullptr && qrMode >= 0 && qrMode < 8 && (descriptor->controlCodeModes >> qrMode & 1u) != 0;
}

}  // namespace qlt
