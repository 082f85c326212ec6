#include "symbology/qr/qr_encoder.h"

#include <zint.h>

#include "symbology/qr/qr_model1.h"
#include "symbology/matrix/zint_encoding.h"

namespace qlt {

namespace {

QrSymbol Made(ModuleMatrix matrix) {
  QrSymbol symbol;
  if (!matrix.isEmpty()) {
    symbol.status = kQrMade;
    symbol.matrix = std::move(matrix);
  }
  return symbol;
}

QrSymbol EncodeWithZint(const QrRequest& request) {
  const bool micro = request.model == QrModel::Micro;
  const int highestLevel = micro ? 2 : 3;
  const int highestVersion = micro ? 4 : 40;
  if (request.errorLevel < 0 || request.errorLevel > highestLevel || request.version < 0 ||
      request.version > highestVersion || request.data.isEmpty()) {
    return {};
  }
  zint::Settings settings;
  settings.symbology = micro ? BARCODE_MICROQR : BARCODE_QRCODE;
  settings.inputMode = DATA_MODE;
  settings.option1 = request.errorLevel + 1;
  settings.option2 = request.version;
  // Text keeps its double-byte characters as they are and lets them go in kanji mode; byte
  // data never does.
  settings.option3 = request.byteData ? 0 : ZINT_FULL_MULTIBYTE;
  const zint::Outcome outcome = zint::Encode(settings, request.data);
  return outcome.exact() ? Made(outcome.matrix) : QrSymbol{};
}

}  // namespace

QrSymbol EncodeQr(const QrRequest& request) {
  switch (request.model) {
    case QrModel::Model1:
      return Made(EncodeQrModel1(request.data, !request.byteData, request.errorLevel,
                                 request.version));
    case QrModel::Model2:
    case QrModel::Micro:
      return EncodeWithZint(request);
  }
  return {};
}

int QrQuietZone(QrModel model, bool noQuietZone) {
  if (noQuietZone) {
    return 0;
  }
  return model == QrModel::Micro ? 2 : 4;
}

}  // namespace qlt
