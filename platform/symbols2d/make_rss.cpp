#include "platform/symbols2d/make_rss.h"

#include <QSaveFile>
#include <cmath>

#include "platform/color_ref.h"
#include "platform/symbols2d/databar_encoder.h"
#include "platform/symbols2d/databar_picture.h"

namespace qlt {

QImage MakeRSSPicture(int16_t kind, int16_t barHeight, int16_t compositeHeight,
                      int16_t separatorHeight, int16_t moduleWidth, int16_t segments,
                      int32_t colour, const QByteArray& data) {
  const DataBarSymbol symbol = EncodeDataBar(kind, data, segments);
  return DrawDataBar(symbol, {barHeight, compositeHeight, separatorHeight, moduleWidth},
                     ColorFromColorRef(colour));
}

int16_t MakeRSS(int32_t dpi, int16_t kind, int16_t barHeight, int16_t compositeHeight,
                int16_t separatorHeight, int16_t moduleWidth, int16_t segments, int32_t colour,
                const QByteArray& data, const QString& file) {
  QImage picture = MakeRSSPicture(kind, barHeight, compositeHeight, separatorHeight, moduleWidth,
                                  segments, colour, data);
  if (picture.isNull()) {
    return -1;
  }
  if (dpi > 0) {
    const int perMetre = static_cast<int>(std::lround(dpi / 0.0254));
    picture.setDotsPerMeterX(perMetre);
    picture.setDotsPerMeterY(perMetre);
  }
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly) || !picture.save(&out, "BMP") || !out.commit()) {
    return -1;
  }
  return 0;
}

}  // namespace qlt
