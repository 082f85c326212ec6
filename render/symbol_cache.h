#pragma once
// The symbols drawings have made, part by part: a part whose record, data and resolution are
// those its last symbol was made from reuses that symbol instead of encoding it again. Where a
// part lies, its data fields (its data is compared apart) and what the views keep of it make no
// symbol and are not compared. A cache serves one thread: the drawings of one snapshot (a print
// run's pages, a preview), or a document window's canvas together with the sizing of its parts,
// which then take the symbols the canvas draws. It keeps the last symbol of each part only.
// What all a label's symbols cost is held to one bound (symbol_cost.h): a picture is made only
// when it, the pictures made on the way to it, those the cache keeps of the other parts and the
// 2D symbols it keeps stay within it, found before any memory is asked for it; a picture past it
// is not made, as one that cannot be. A 2D symbol is not even encoded for a picture when the
// symbols kept leave less room than its data's length (a module at least for each character).

#include <QImage>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>

#include "core/parts_rec.h"
#include "symbology/matrix/module_matrix.h"
#include "render/qr_part_picture.h"
#include "render/symbol_cost.h"
#include "render/two_d_pictures.h"

namespace qlt {

class SymbolCache {
 public:
  // MakeBarcodePicture of part n.
  const QImage& barcodePicture(int16_t n, const PartsRec& part, const QString& data, int dpi);
  // MakeTwoDScreenPicture of part n.
  const std::optional<TwoDScreenPicture>& screenPicture(int16_t n, const PartsRec& part, const QString& data,
                                                        const PictureResolution& resolution);
  // The QR code of part n (MakeQrPartSymbol).
  const std::optional<QrPartSymbol>& qrSymbol(int16_t n, const PartsRec& part, const QString& data);
  // The DataMatrix or PDF417 symbol of part n, by its 2D kind (ModuleSymbolOf).
  const std::optional<ModuleMatrix>& moduleSymbol(int16_t n, const PartsRec& part, const QString& data);

  // What the pictures of part n cost, found without making them: the pixels barcodePicture
  // asks for a barcode at `dpi`, or screenPicture for a 2D code at `resolution` with the modules
  // of its symbol (which is encoded to find them); nothing for other parts and for data that
  // makes no picture.
  SymbolCost pictureCost(int16_t n, const PartsRec& part, const QString& data, int dpi,
                         const PictureResolution& resolution);

  // The pixels of the pictures kept with the modules of the 2D symbols kept, and the most they
  // and the pictures being made took at once.
  SymbolCost held() const { return held_; }
  SymbolCost peak() const { return peak_; }

  // Forgets what was made for parts `count` and later: a list that has become shorter.
  void keepPartsBefore(int16_t count);

 private:
  // The resolutions a symbol is made at: the printer's and the screen's, as each call gives them.
  struct Resolution {
    float printerX = 0;
    float printerY = 0;
    float screenX = 0;
    float screenY = 0;
    bool operator==(const Resolution&) const = default;
  };
  template <typename Symbol>
  struct Made {
    PartsRec record;
    QString data;
    Resolution resolution;
    Symbol symbol;
  };
  template <typename Symbol>
  static const Symbol* find(std::map<int16_t, Made<Symbol>>& made, int16_t n, const PartsRec& part,
                            const QString& data, const Resolution& resolution);
  template <typename Symbol, typename Make>
  static const Symbol& lookUp(std::map<int16_t, Made<Symbol>>& made, int16_t n, const PartsRec& part,
                              const QString& data, const Resolution& resolution, Make make);
  // The picture of part n, which `made` does not hold, made by `make` when the bound leaves room
  // for the pixels it asks (`asked`).
  template <typename Symbol, typename Make>
  const Symbol& picture(std::map<int16_t, Made<Symbol>>& made, int16_t n, const PartsRec& part, const QString& data,
                        const Resolution& resolution, int64_t asked, Make make);
  // The 2D symbol of part n, kept in `made` with its modules counted.
  template <typename Symbol, typename Make>
  const std::optional<Symbol>& encodedSymbol(std::map<int16_t, Made<std::optional<Symbol>>>& made, int16_t n,
                                             const PartsRec& part, const QString& data, Make make);
  // Whether the symbol of part n for the data is kept, or the bound leaves room to encode it.
  bool mayEncode(int16_t n, const PartsRec& part, const QString& data);
  // Erases part n's entry of `made`; what it held, by `measure`.
  template <typename Symbol, typename Measure>
  static int64_t forget(std::map<int16_t, Made<Symbol>>& made, int16_t n, Measure measure);
  // Drops the pictures kept of part n, or its 2D symbol.
  void dropPictures(int16_t n);
  void dropSymbol(int16_t n);
  static Resolution ResolutionOf(int dpi);
  static Resolution ResolutionOf(const PictureResolution& resolution);
  SymbolCost barcodeCost(int16_t n, const PartsRec& part, const QString& data, int dpi);
  SymbolCost twoDCost(int16_t n, const PartsRec& part, const QString& data, const PictureResolution& resolution);

  std::map<int16_t, Made<QImage>> barcodes_;
  std::map<int16_t, Made<std::optional<TwoDScreenPicture>>> screens_;
  std::map<int16_t, Made<std::optional<QrPartSymbol>>> qrSymbols_;
  std::map<int16_t, Made<std::optional<ModuleMatrix>>> modules_;
  std::map<int16_t, Made<SymbolCost>> asked_;
  SymbolCost held_;
  SymbolCost peak_;
};

}  // namespace qlt
