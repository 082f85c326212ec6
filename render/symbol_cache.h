#pragma once
// The symbols drawings have made, part by part: a part whose record, data and resolution are
// those its last symbol was made from reuses that symbol instead of encoding it again. Where a
// part lies, its data fields (its data is compared apart) and what the views keep of it make no
// symbol and are not compared. A cache serves one thread: the drawings of one snapshot (a print
// run's pages, a preview), or a document window's canvas together with the sizing of its parts,
// which then take the symbols the canvas draws. It keeps the last symbol of each part only.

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
  template <typename Symbol, typename Make>
  static const Symbol& lookUp(std::map<int16_t, Made<Symbol>>& made, int16_t n, const PartsRec& part,
                              const QString& data, const Resolution& resolution, Make make);

  std::map<int16_t, Made<QImage>> barcodes_;
  std::map<int16_t, Made<std::optional<TwoDScreenPicture>>> screens_;
  std::map<int16_t, Made<std::optional<QrPartSymbol>>> qrSymbols_;
  std::map<int16_t, Made<std::optional<ModuleMatrix>>> modules_;
};

}  // namespace qlt
