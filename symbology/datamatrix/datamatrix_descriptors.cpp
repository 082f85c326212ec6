#include "symbology/datamatrix/datamatrix_descriptors.h"

namespace qlt {

namespace {

// The bytes of the largest symbol, 144 x 144 modules.
int16_t DataMatrixMaxData(const PartsRec&) { return 3116; }

// Alphanumeric and text data may hold control codes.
constexpr uint8_t kControlCodeModes = (1u << 1) | (1u << 3);

constexpr Bar2DDescriptor DataMatrix(int16_t kind, bool rectangular) {
  return {.kind = kind,
          .family = Bar2DFamily::kDataMatrix,
          .rectangular = rectangular,
          .keyVariant = 1,
          .controlCodeModes = kControlCodeModes,
          .maxDataLength = DataMatrixMaxData,
          .marginDown = kBar2DMargin};
}

}  // namespace

constinit const Bar2DDescriptor kDataMatrixSquareDescriptor = DataMatrix(Bar2DKind::kDataMatrixSquare, false);
constinit const Bar2DDescriptor kDataMatrixRectangleDescriptor = DataMatrix(Bar2DKind::kDataMatrixRectangle, true);

}  // namespace qlt
