#include "render/symbol_cache.h"

#include "content/barcode_image.h"

namespace qlt {

namespace {

constexpr int16_t kLastDataMatrixKind = 4;

}  // namespace

template <typename Symbol, typename Make>
const Symbol& SymbolCache::lookUp(std::map<int16_t, Made<Symbol>>& made, int16_t n, const QString& data, Make make) {
  const auto found = made.find(n);
  if (found != made.end() && found->second.data == data) return found->second.symbol;
  Made<Symbol>& entry = made[n];
  entry.data = data;
  entry.symbol = make();
  return entry.symbol;
}

const QImage& SymbolCache::barcodePicture(int16_t n, const PartsRec& part, const QString& data, int dpi) {
  return lookUp(barcodes_, n, data, [&] { return MakeBarcodePicture(part, data, dpi); });
}

const std::optional<TwoDScreenPicture>& SymbolCache::screenPicture(int16_t n, const PartsRec& part,
                                                                   const QString& data,
                                                                   const PictureResolution& resolution) {
  return lookUp(screens_, n, data, [&] { return MakeTwoDScreenPicture(part, data, resolution); });
}

const std::optional<QrPrinterRuns>& SymbolCache::qrPrinterRuns(int16_t n, const PartsRec& part, const QString& data,
                                                               const DeviceContext& printer) {
  return lookUp(qrRuns_, n, data, [&]() -> std::optional<QrPrinterRuns> {
    const std::optional<QrPartSymbol> symbol = MakeQrPartSymbol(part, data);
    return symbol ? MakeQrPrinterRuns(*symbol, part, printer) : std::nullopt;
  });
}

const std::optional<SymbolModules>& SymbolCache::modules(int16_t n, const PartsRec& part, const QString& data) {
  return lookUp(modules_, n, data, [&] {
    return part.iBar2DKind <= kLastDataMatrixKind ? DataMatrixModules(part, data) : Pdf417Modules(part, data);
  });
}

}  // namespace qlt
