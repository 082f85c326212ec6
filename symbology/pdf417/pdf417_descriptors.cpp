#include "symbology/pdf417/pdf417_descriptors.h"

namespace qlt {

namespace {

int16_t Pdf417MaxData(const PartsRec&) { return 1000; }

// Alphanumeric and text data may hold control codes.
constexpr uint8_t kControlCodeModes = (1u << 1) | (1u << 3);

// Down a PDF417 symbol the measuring takes off 1.7 mm, for the rows' own margin.
constexpr double kRowsMargin = 96;

constexpr Bar2DDescriptor Pdf417(int16_t kind, bool truncated) {
  return {.kind = kind,
          .family = Bar2DFamily::kPdf417,
          .truncated = truncated,
          .keyVariant = 1,
          .controlCodeModes = kControlCodeModes,
          .maxDataLength = Pdf417MaxData,
          .marginDown = kRowsMargin};
}

}  // namespace

constinit const Bar2DDescriptor kPdf417Descriptor = Pdf417(Bar2DKind::kPdf417, false);
constinit const Bar2DDescriptor kPdf417TruncatedDescriptor = Pdf417(Bar2DKind::kPdf417Truncated, true);

}  // namespace qlt
