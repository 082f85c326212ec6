#pragma once
// The symbols a drawing has made, part by part: a part whose data is the same as on the label
// before reuses the symbol already made instead of encoding it again. A cache belongs to the
// drawings of one snapshot (a print run's pages, or one drawing of a screen) on one thread; it
// keeps the last symbol of each part only.

#include <QImage>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>

#include "core/parts_rec.h"
#include "platform/device_context.h"
#include "render/qr_part_picture.h"
#include "render/two_d_pictures.h"
#include "render/two_d_symbol_data.h"

namespace qlt {

class SymbolCache {
 public:
  // MakeBarcodePicture of part n.
  const QImage& barcodePicture(int16_t n, const PartsRec& part, const QString& data, int dpi);
  // MakeTwoDScreenPicture of part n.
  const std::optional<TwoDScreenPicture>& screenPicture(int16_t n, const PartsRec& part, const QString& data,
                                                        const PictureResolution& resolution);
  // The printer picture of part n's QR code as runs (MakeQrPrinterRuns).
  const std::optional<QrPrinterRuns>& qrPrinterRuns(int16_t n, const PartsRec& part, const QString& data,
                                                    const DeviceContext& printer);
  // The DataMatrix or PDF417 modules of part n, by its 2D kind.
  const std::optional<SymbolModules>& modules(int16_t n, const PartsRec& part, const QString& data);

 private:
  template <typename Symbol>
  struct Made {
    QString data;
    Symbol symbol;
  };
  template <typename Symbol, typename Make>
  static const Symbol& lookUp(std::map<int16_t, Made<Symbol>>& made, int16_t n, const QString& data, Make make);

  std::map<int16_t, Made<QImage>> barcodes_;
  std::map<int16_t, Made<std::optional<TwoDScreenPicture>>> screens_;
  std::map<int16_t, Made<std::optional<QrPrinterRuns>>> qrRuns_;
  std::map<int16_t, Made<std::optional<SymbolModules>>> modules_;
};

}  // namespace qlt
