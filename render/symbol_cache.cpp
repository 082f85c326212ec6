#include "render/symbol_cache.h"

#include "content/barcode_image.h"
#include "render/module_symbol_parts.h"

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

}  // namespace

template <typename Symbol, typename Make>
const Symbol& SymbolCache::lookUp(std::map<int16_t, Made<Symbol>>& made, int16_t n, const PartsRec& part,
                                  const QString& data, const Resolution& resolution, Make make) {
  const auto found = made.find(n);
  if (found != made.end() && found->second.data == data && found->second.resolution == resolution &&
      MakesTheSameSymbol(found->second.record, part)) {
    return found->second.symbol;
  }
  Made<Symbol>& entry = made[n];
  entry.record = part;
  entry.data = data;
  entry.resolution = resolution;
  entry.symbol = make();
  return entry.symbol;
}

const QImage& SymbolCache::barcodePicture(int16_t n, const PartsRec& part, const QString& data, int dpi) {
  const auto dots = static_cast<float>(dpi);
  return lookUp(barcodes_, n, part, data, {dots, dots}, [&] { return MakeBarcodePicture(part, data, dpi); });
}

const std::optional<TwoDScreenPicture>& SymbolCache::screenPicture(int16_t n, const PartsRec& part,
                                                                   const QString& data,
                                                                   const PictureResolution& resolution) {
  const Resolution at{resolution.printer.twipsPerPixelX, resolution.printer.twipsPerPixelY,
                      resolution.screenTwipsPerPixelX, resolution.screenTwipsPerPixelY};
  return lookUp(screens_, n, part, data, at, [&] { return MakeTwoDScreenPicture(part, data, resolution); });
}

const std::optional<QrPartSymbol>& SymbolCache::qrSymbol(int16_t n, const PartsRec& part, const QString& data) {
  return lookUp(qrSymbols_, n, part, data, {}, [&] { return MakeQrPartSymbol(part, data); });
}

const std::optional<ModuleMatrix>& SymbolCache::moduleSymbol(int16_t n, const PartsRec& part, const QString& data) {
  return lookUp(modules_, n, part, data, {}, [&] { return ModuleSymbolOf(part, data); });
}

}  // namespace qlt
