/*
 * Keeps, for each part number, the last barcode picture, 2D screen picture, QR symbol, module
 * matrix and asked cost, each in its own map with the record, data and resolution it was made
 * from. Calls go through find, which reuses a match, and lookUp, which makes and stores on a miss.
 * picture and encodedSymbol wrap lookUp so that held_ (pixels of kept pictures plus modules of
 * kept symbols) and peak_ move with the maps. Every erase of a picture or symbol goes through
 * forget, so its amount leaves held_. A 2D screen picture asks twoDCost first, which encodes and
 * keeps the symbol, so making the picture then reuses that symbol.
 */
#include "render/symbol_cache.h"

#include <algorithm>

#include "content/barcode_image.h"
#include "render/module_symbol_parts.h"
#include "symbology/bar2d_descriptor.h"

namespace qlt {

namespace {

// Whether the kept record makes the part's symbol: the fields no symbol is made from take the
// part's values first, so that the rest of the two records compares.
bool MakesTheSameSymbol(PartsRec& kept, const PartsRec& part) {
  // The kept record is overwritten in place, so after any call it carries the part's positions,
  // names and data fields whatever the result; only the fields left untouched decide the
  // comparison.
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

// Widened to 64 bits before multiplying so large sizes stay exact: 5000 x 4000 gives 20,000,000. A
// size with a zero or negative side counts 0.
int64_t PixelsOf(QSize size) { return size.isEmpty() ? 0 : int64_t{size.width()} * size.height(); }
int64_t PixelsOf(const QImage& picture) { return PixelsOf(picture.size()); }
// A picture that was not made counts 0 pixels, as does an absent symbol in the optional overloads
// below.
int64_t PixelsOf(const std::optional<TwoDScreenPicture>& picture) { return picture ? PixelsOf(picture->screen) : 0; }

// Rows times columns in 64 bits; a 144 x 144 matrix counts 20,736.
int64_t ModulesOf(const ModuleMatrix& matrix) { return int64_t{matrix.rows()} * matrix.columns(); }
int64_t ModulesOf(const std::optional<ModuleMatrix>& symbol) { return symbol ? ModulesOf(*symbol) : 0; }
int64_t ModulesOf(const std::optional<QrPartSymbol>& symbol) { return symbol ? ModulesOf(symbol->matrix) : 0; }

}  // namespace

template <typename Symbol>
const Symbol* SymbolCache::find(std::map<int16_t, Made<Symbol>>& made, int16_t n, const PartsRec& part,
                                const QString& data, const Resolution& resolution) {
  // A hit needs all four: an entry for n, equal data, equal resolution, and a record that is equal
  // once position and data fields are set aside; anything else returns null.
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
  // On a miss, operator[] creates the entry or reuses n's old one, which is overwritten; the
  // returned reference stays valid until that entry is erased, since std::map does not move its
  // elements.
  if (const Symbol* kept = find(made, n, part, data, resolution)) return *kept;
  Made<Symbol>& entry = made[n];
  entry.record = part;
  entry.data = data;
  entry.resolution = resolution;
  // held_ is not touched here; the callers count what was made.
  entry.symbol = make();
  return entry.symbol;
}

template <typename Symbol, typename Make>
const Symbol& SymbolCache::picture(std::map<int16_t, Made<Symbol>>& made, int16_t n, const PartsRec& part,
                                   const QString& data, const Resolution& resolution, int64_t asked, Make make) {
  // Whatever the part showed before is not what it shows now.
  dropPictures(n);
  // The old pictures of n are already out of held_, so the check counts the new one in their
  // place: with 16,000,000 pixels held and 1,000,000 asked, 17,000,000 passes 2^24 = 16,777,216
  // and nothing is made.
  const SymbolCost asking = held_ + SymbolCost{asked, 0};
  if (!WithinLabelBound(asking)) {
    // A refused picture returns a shared default value (a null QImage or an empty optional) that
    // stands for no picture; part n then keeps no picture either.
    static const Symbol kNotMade{};
    return kNotMade;
  }
  // peak_ records what was asked, including the pixels made on the way; held_ below grows only by
  // the pixels of the finished picture.
  peak_ = MostOf(peak_, asking);
  const Symbol& symbol = lookUp(made, n, part, data, resolution, make);
  held_.pixels += PixelsOf(symbol);
  return symbol;
}

template <typename Symbol, typename Make>
const std::optional<Symbol>& SymbolCache::encodedSymbol(std::map<int16_t, Made<std::optional<Symbol>>>& made, int16_t n,
                                                 const PartsRec& part, const QString& data, Make make) {
  // Symbols do not depend on resolution, so they are stored and matched with a default Resolution
  // and only the record and data decide a hit.
  if (const std::optional<Symbol>* kept = find(made, n, part, data, {})) return *kept;
  // A part keeps one 2D symbol: both maps drop n's entry first, so a part switched from QR to
  // DataMatrix gives back the QR's modules.
  dropSymbol(n);
  const std::optional<Symbol>& encoded = lookUp(made, n, part, data, {}, make);
  // No bound is checked here; screenPicture checks it through mayEncode before it asks for a
  // symbol.
  held_.modules += ModulesOf(encoded);
  peak_ = MostOf(peak_, held_);
  return encoded;
}

bool SymbolCache::mayEncode(int16_t n, const PartsRec& part, const QString& data) {
  // A symbol already kept for this data costs nothing new.
  if (find(qrSymbols_, n, part, data, {}) != nullptr || find(modules_, n, part, data, {}) != nullptr) return true;
  // The symbol kept of the part now would make way for the new one.
  SymbolCost room = held_;
  if (const auto kept = qrSymbols_.find(n); kept != qrSymbols_.end()) room.modules -= ModulesOf(kept->second.symbol);
  if (const auto kept = modules_.find(n); kept != modules_.end()) room.modules -= ModulesOf(kept->second.symbol);
  // Example: 262,000 modules held, 1,000 of them part n's old symbol, and 2,000 characters of data
  // give 262,000 - 1,000 + 2,000 = 263,000, which passes 2^18 = 262,144, so nothing is encoded.
  return WithinLabelBound(room + SymbolCost{0, data.size()});
}

template <typename Symbol, typename Measure>
int64_t SymbolCache::forget(std::map<int16_t, Made<Symbol>>& made, int16_t n, Measure measure) {
  // Returns 0 when n has no entry, so callers may always subtract the result.
  const auto kept = made.find(n);
  if (kept == made.end()) return 0;
  const int64_t amount = measure(kept->second.symbol);
  made.erase(kept);
  return amount;
}

void SymbolCache::dropPictures(int16_t n) {
  // One generic lambda measures both maps, whose entries are a QImage and an optional picture.
  const auto pixels = [](const auto& kept) { return PixelsOf(kept); };
  held_.pixels -= forget(barcodes_, n, pixels) + forget(screens_, n, pixels);
}

void SymbolCache::dropSymbol(int16_t n) {
  const auto modules = [](const auto& kept) { return ModulesOf(kept); };
  held_.modules -= forget(qrSymbols_, n, modules) + forget(modules_, n, modules);
}

// Picture and symbol maps are cut one highest key at a time through the drop functions, so held_
// gives back what each entry held.
void SymbolCache::keepPartsBefore(int16_t count) {
  while (!barcodes_.empty() && barcodes_.rbegin()->first >= count) dropPictures(barcodes_.rbegin()->first);
  while (!screens_.empty() && screens_.rbegin()->first >= count) dropPictures(screens_.rbegin()->first);
  while (!qrSymbols_.empty() && qrSymbols_.rbegin()->first >= count) dropSymbol(qrSymbols_.rbegin()->first);
  while (!modules_.empty() && modules_.rbegin()->first >= count) dropSymbol(modules_.rbegin()->first);
  // asked_ holds only costs that held_ does not count, so it is cut directly from
  // lower_bound(count), the first key not below count.
  asked_.erase(asked_.lower_bound(count), asked_.end());
}

SymbolCache::Resolution SymbolCache::ResolutionOf(int dpi) {
  // A barcode is made at one printer dpi in both directions and the screen fields stay 0: 300 dpi
  // gives {300, 300, 0, 0}.
  const auto dots = static_cast<float>(dpi);
  return {dots, dots};
}

SymbolCache::Resolution SymbolCache::ResolutionOf(const PictureResolution& resolution) {
  // The printer's and the screen's twips per pixel both take part, so a change in either makes the
  // 2D picture again.
  return {resolution.printer.twipsPerPixelX, resolution.printer.twipsPerPixelY, resolution.screenTwipsPerPixelX,
          resolution.screenTwipsPerPixelY};
}

SymbolCost SymbolCache::barcodeCost(int16_t n, const PartsRec& part, const QString& data, int dpi) {
  // The cost is kept in asked_ under the same record, data and resolution, so a repeated question
  // does not size the picture again.
  return lookUp(asked_, n, part, data, ResolutionOf(dpi),
                [&] { return SymbolCost{BarcodePartPicturePixels(part, data, dpi), 0}; });
}

SymbolCost SymbolCache::twoDCost(int16_t n, const PartsRec& part, const QString& data,
                                 const PictureResolution& resolution) {
  return lookUp(asked_, n, part, data, ResolutionOf(resolution), [&]() -> SymbolCost {
    // Finding the cost encodes the symbol through qrSymbol or moduleSymbol, which keep it and add
    // its modules to held_. A symbol or picture size that cannot be had costs nothing.
    if (Bar2DKindIs(part.iBar2DKind, Bar2DFamily::kQr)) {
      const std::optional<QrPartSymbol>& symbol = qrSymbol(n, part, data);
      return symbol ? SymbolCost{PixelsOf(QrScreenPictureSize(*symbol, part, resolution)), ModulesOf(symbol)}
                    : SymbolCost{};
    }
    const std::optional<ModuleMatrix>& symbol = moduleSymbol(n, part, data);
    const std::optional<ModuleSymbolPictureSizes> sizes =
        symbol ? ModuleSymbolPictureSizesOf(part, *symbol, resolution) : std::nullopt;
    return sizes ? SymbolCost{PixelsOf(sizes->screen), ModulesOf(symbol)} : SymbolCost{};
  });
}

SymbolCost SymbolCache::pictureCost(int16_t n, const PartsRec& part, const QString& data, int dpi,
                                    const PictureResolution& resolution) {
  // Only barcodes and 2D parts of a known kind cost anything; every other part gets the zero cost.
  if (part.iKind == PartKind::kBarcode) return barcodeCost(n, part, data, dpi);
  if (part.iKind == PartKind::kBar2D && FindBar2DKind(part.iBar2DKind) != nullptr) {
    return twoDCost(n, part, data, resolution);
  }
  return {};
}

const QImage& SymbolCache::barcodePicture(int16_t n, const PartsRec& part, const QString& data, int dpi) {
  const Resolution at = ResolutionOf(dpi);
  // Barcodes are bounded by pixels alone; there is no module check on this path.
  if (const QImage* kept = find(barcodes_, n, part, data, at)) return *kept;
  return picture(barcodes_, n, part, data, at, barcodeCost(n, part, data, dpi).pixels,
                 [&] { return MakeBarcodePicture(part, data, dpi); });
}

const std::optional<TwoDScreenPicture>& SymbolCache::screenPicture(int16_t n, const PartsRec& part,
                                                                   const QString& data,
                                                                   const PictureResolution& resolution) {
  const Resolution at = ResolutionOf(resolution);
  if (const std::optional<TwoDScreenPicture>* kept = find(screens_, n, part, data, at)) return *kept;
  // The bound is checked before anything is encoded. A refusal also drops n's older pictures,
  // which were made of other data or at another resolution.
  if (!mayEncode(n, part, data)) {
    dropPictures(n);
    static const std::optional<TwoDScreenPicture> kNotMade;
    return kNotMade;
  }
  // The symbol's modules are counted as it is kept; the picture asks its pixels.
  const int64_t asked = twoDCost(n, part, data, resolution).pixels;
  // The maker reuses the symbol that twoDCost just kept, so encoding runs once for the cost and
  // the picture together.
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
  return encodedSymbol(qrSymbols_, n, part, data, [&] { return MakeQrPartSymbol(part, data); });
}

const std::optional<ModuleMatrix>& SymbolCache::moduleSymbol(int16_t n, const PartsRec& part, const QString& data) {
  return encodedSymbol(modules_, n, part, data, [&] { return ModuleSymbolOf(part, data); });
}

}  // namespace qlt
