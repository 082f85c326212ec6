#include "render/symbol_cache.h"

#include <algorithm>

#include "content/barcode_image.h"
#include "platform/picture/picture_limits.h"
#include "render/module_symbol_parts.h"
#include "symbology/bar2d_descriptor.h"

namespace qlt {

namespace {

// Whether the kept record makes the part's symbol: the fields no symbol is made from take the
// part's values first, so that the rest of the two records compares.
bool MakesTheSameSymbol(PartsRec& kept, const PartsRec& part) {
  kept.sDataText = part.sDataText;
  kept.sSaveData = part.sSaveData;
  kept.dPosi_X = part.dPosi_X;
  kept.dPosi_Y = part.dPosi_Y;
  kept.dPosi_X2 = part.dPosi_X2;
  kept.dPosi_Y2 = part.dPosi_Y2;
  kept.dPrevPosi_X = part.dPrevPosi_X;
  kept.dPrevPosi_Y = part.dPrevPosi_Y;
  kept.dPrevPosi_X2 = part.dPrevPosi_X2;
  kept.dPrevPosi_Y2 = part.dPrevPosi_Y2;
  kept.dSize_W = part.dSize_W;
  kept.dSize_H = part.dSize_H;
  kept.sPartsName = part.sPartsName;
  kept.sComment = part.sComment;
  kept.iNoPrint = part.iNoPrint;
  kept.iLock = part.iLock;
  kept.iOrder = part.iOrder;
  kept.iRedraw = part.iRedraw;
  kept.sPicPath = part.sPicPath;
  kept.sBarData = part.sBarData;
  kept.sBarVarData = part.sBarVarData;
  kept.sBarLinkData = part.sBarLinkData;
  kept.sBarPrint = part.sBarPrint;
  kept.sBarPicData = part.sBarPicData;
  kept.sBar2DData = part.sBar2DData;
  kept.sBar2DVarData = part.sBar2DVarData;
  kept.sBar2DLinkData = part.sBar2DLinkData;
  kept.sBar2DPrint = part.sBar2DPrint;
  kept.sBar2DPicData = part.sBar2DPicData;
  return kept == part;
}

int64_t PixelsOf(QSize size) { return size.isEmpty() ? 0 : int64_t{size.width()} * size.height(); }
int64_t PixelsOf(const QImage& picture) { return PixelsOf(picture.size()); }
int64_t PixelsOf(const std::optional<TwoDScreenPicture>& picture) { return picture ? PixelsOf(picture->screen) : 0; }

}  // namespace

template <typename Symbol>
const Symbol* SymbolCache::find(std::map<int16_t, Made<Symbol>>& made, int16_t n, const PartsRec& part,
                                const QString& data, const Resolution& resolution) {
  const auto found = made.find(n);
  if (found != made.end() && found->second.data == data && found->second.resolution == resolution &&
      MakesTheSameSymbol(found->second.record, part)) {
    return &found->second.symbol;
  }
  return nullptr;
}

template <typename Symbol, typename Make>
const Symbol& SymbolCache::lookUp(std::map<int16_t, Made<Symbol>>& made, int16_t n, const PartsRec& part,
                                  const QString& data, const Resolution& resolution, Make make) {
  if (const Symbol* kept = find(made, n, part, data, resolution)) return *kept;
  Made<Symbol>& entry = made[n];
  entry.record = part;
  entry.data = data;
  entry.resolution = resolution;
  entry.symbol = make();
  return entry.symbol;
}

template <typename Symbol, typename Make>
const Symbol& SymbolCache::picture(std::map<int16_t, Made<Symbol>>& made, int16_t n, const PartsRec& part,
                                   const QString& data, const Resolution& resolution, int64_t asked, Make make) {
  // Whatever the part showed before is not what it shows now.
  dropPictures(n);
  if (held_ + asked > kMaxLabelSymbolPixels) {
    static const Symbol kNotMade{};
    return kNotMade;
  }
  peak_ = std::max(peak_, held_ + asked);
  const Symbol& symbol = lookUp(made, n, part, data, resolution, make);
  held_ += PixelsOf(symbol);
  return symbol;
}

void SymbolCache::dropPictures(int16_t n) {
  if (const auto kept = barcodes_.find(n); kept != barcodes_.end()) {
    held_ -= PixelsOf(kept->second.symbol);
    barcodes_.erase(kept);
  }
  if (const auto kept = screens_.find(n); kept != screens_.end()) {
    held_ -= PixelsOf(kept->second.symbol);
    screens_.erase(kept);
  }
}

void SymbolCache::keepPartsBefore(int16_t count) {
  while (!barcodes_.empty() && barcodes_.rbegin()->first >= count) dropPictures(barcodes_.rbegin()->first);
  while (!screens_.empty() && screens_.rbegin()->first >= count) dropPictures(screens_.rbegin()->first);
  qrSymbols_.erase(qrSymbols_.lower_bound(count), qrSymbols_.end());
  modules_.erase(modules_.lower_bound(count), modules_.end());
  asked_.erase(asked_.lower_bound(count), asked_.end());
}

SymbolCache::Resolution SymbolCache::ResolutionOf(int dpi) {
  const auto dots = static_cast<float>(dpi);
  return {dots, dots};
}

SymbolCache::Resolution SymbolCache::ResolutionOf(const PictureResolution& resolution) {
  return {resolution.printer.twipsPerPixelX, resolution.printer.twipsPerPixelY, resolution.screenTwipsPerPixelX,
          resolution.screenTwipsPerPixelY};
}

int64_t SymbolCache::barcodePixels(int16_t n, const PartsRec& part, const QString& data, int dpi) {
  return lookUp(asked_, n, part, data, ResolutionOf(dpi), [&] { return BarcodePartPicturePixels(part, data, dpi); });
}

int64_t SymbolCache::twoDPixels(int16_t n, const PartsRec& part, const QString& data,
                                const PictureResolution& resolution) {
  return lookUp(asked_, n, part, data, ResolutionOf(resolution), [&]() -> int64_t {
    if (Bar2DKindIs(part.iBar2DKind, Bar2DFamily::kQr)) {
      const std::optional<QrPartSymbol>& symbol = qrSymbol(n, part, data);
      return symbol ? PixelsOf(QrScreenPictureSize(*symbol, part, resolution)) : 0;
    }
    const std::optional<ModuleMatrix>& symbol = moduleSymbol(n, part, data);
    const std::optional<ModuleSymbolPictureSizes> sizes =
        symbol ? ModuleSymbolPictureSizesOf(part, *symbol, resolution) : std::nullopt;
    return sizes ? PixelsOf(sizes->screen) + PixelsOf(sizes->printer) : 0;
  });
}

int64_t SymbolCache::picturePixels(int16_t n, const PartsRec& part, const QString& data, int dpi,
                                   const PictureResolution& resolution) {
  if (part.iKind == PartKind::kBarcode) return barcodePixels(n, part, data, dpi);
  if (part.iKind == PartKind::kBar2D && FindBar2DKind(part.iBar2DKind) != nullptr) {
    return twoDPixels(n, part, data, resolution);
  }
  return 0;
}

const QImage& SymbolCache::barcodePicture(int16_t n, const PartsRec& part, const QString& data, int dpi) {
  const Resolution at = ResolutionOf(dpi);
  if (const QImage* kept = find(barcodes_, n, part, data, at)) return *kept;
  return picture(barcodes_, n, part, data, at, barcodePixels(n, part, data, dpi),
                 [&] { return MakeBarcodePicture(part, data, dpi); });
}

const std::optional<TwoDScreenPicture>& SymbolCache::screenPicture(int16_t n, const PartsRec& part,
                                                                   const QString& data,
                                                                   const PictureResolution& resolution) {
  const Resolution at = ResolutionOf(resolution);
  if (const std::optional<TwoDScreenPicture>* kept = find(screens_, n, part, data, at)) return *kept;
  const int64_t asked = twoDPixels(n, part, data, resolution);
  return picture(screens_, n, part, data, at, asked, [&]() -> std::optional<TwoDScreenPicture> {
    if (Bar2DKindIs(part.iBar2DKind, Bar2DFamily::kQr)) {
      const std::optional<QrPartSymbol>& symbol = qrSymbol(n, part, data);
      return symbol ? TwoDScreenPictureOf(part, *symbol, resolution) : std::nullopt;
    }
    const std::optional<ModuleMatrix>& symbol = moduleSymbol(n, part, data);
    return symbol ? TwoDScreenPictureOf(part, *symbol, resolution) : std::nullopt;
  });
}

const std::optional<QrPartSymbol>& SymbolCache::qrSymbol(int16_t n, const PartsRec& part, const QString& data) {
  return lookUp(qrSymbols_, n, part, data, {}, [&] { return MakeQrPartSymbol(part, data); });
}

const std::optional<ModuleMatrix>& SymbolCache::moduleSymbol(int16_t n, const PartsRec& part, const QString& data) {
  return lookUp(modules_, n, part, data, {}, [&] { return ModuleSymbolOf(part, data); });
}

}  // namespace qlt
