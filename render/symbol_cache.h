#pragma once
// The symbols drawings have made, part by part: a part whose record, data and resolution are
// those its last symbol was made from reuses that symbol instead of encoding it again. Where a
// part lies, its data fields (its data is compared apart) and what the views keep of it make no
// symbol and are not compared. A cache serves one thread: the drawings of one snapshot (a print
// run's pages, a preview), or a document window's canvas together with the sizing of its parts,
// which then take the symbols the canvas draws. It keeps the last symbol of each part only.
// The pictures of all a label's symbols are held to one bound together
// (kMaxLabelSymbolPixels): a picture is made only when it, the pictures made on the way to it
// and those the cache keeps of the other parts stay within it, found before any memory is asked
// for it; a picture past it is not made, as one that cannot be.

#include <QImage>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>

#include "core/parts_rec.h"
#include "symbology/matrix/module_matrix.h"
#include "render/qr_part_picture.h"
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

  // The pixels the pictures of part n ask, those made on the way included, found without
  // making them: barcodePicture's for a barcode at `dpi`, screenPicture's for a 2D code at
  // `resolution`; 0 for other parts and for data that makes no picture.
  int64_t picturePixels(int16_t n, const PartsRec& part, const QString& data, int dpi,
                        const PictureResolution& resolution);

  // The pixels of the pictures kept, and the most they and the pictures being made took at once.
  int64_t heldPixels() const { return held_; }
  int64_t peakPixels() const { return peak_; }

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
  // for what it asks (`asked`).
  template <typename Symbol, typename Make>
  const Symbol& picture(std::map<int16_t, Made<Symbol>>& made, int16_t n, const PartsRec& part, const QString& data,
                        const Resolution& resolution, int64_t asked, Make make);
  // Drops the pictures kept of part n.
  void dropPictures(int16_t n);
  static Resolution ResolutionOf(int dpi);
  static Resolution ResolutionOf(const PictureResolution& resolution);
  int64_t barcodePixels(int16_t n, const PartsRec& part, const QString& data, int dpi);
  int64_t twoDPixels(int16_t n, const PartsRec& part, const QString& data, const PictureResolution& resolution);

  std::map<int16_t, Made<QImage>> barcodes_;
  std::map<int16_t, Made<std::optional<TwoDScreenPicture>>> screens_;
  std::map<int16_t, Made<std::optional<QrPartSymbol>>> qrSymbols_;
  std::map<int16_t, Made<std::optional<ModuleMatrix>>> modules_;
  std::map<int16_t, Made<int64_t>> asked_;
  int64_t held_ = 0;
  int64_t peak_ = 0;
};

}  // namespace qlt
