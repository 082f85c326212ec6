#include "symbology/qr/qr_descriptors.h"

#include "symbology/qr/qr_capacity.h"

namespace qlt {

namespace {

// What the part's kind, mode, error level and version hold.
int16_t QrMaxData(const PartsRec& part) {
  return QrMaxDataLength(part.iBar2DKind, part.iQrMode, part.iErrLevel, part.iQrVersion);
}

constexpr uint8_t kByteModeOnly = 1u << 3;

constexpr Bar2DDescriptor Qr(int16_t kind, QrModel model) {
  return {.kind = kind,
          .family = Bar2DFamily::kQr,
          .qrModel = model,
          .keyVariant = 0,
          .controlCodeModes = kByteModeOnly,
          .maxDataLength = QrMaxData,
          .marginDown = kBar2DMargin};
}

}  // namespace

constinit const Bar2DDescriptor kQrModel1Descriptor = Qr(Bar2DKind::kQrModel1, QrModel::Model1);
constinit const Bar2DDescriptor kQrModel2Descriptor = Qr(Bar2DKind::kQrModel2, QrModel::Model2);
constinit const Bar2DDescriptor kMicroQrDescriptor = Qr(Bar2DKind::kMicroQr, QrModel::Micro);

}  // namespace qlt
