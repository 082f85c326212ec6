/*
 * Adapts the drawing routines' integer arguments to EncodeDataBar and the DataBar picture
 * functions. The size and the picture come from the same encoding, so they agree.
 */
#include "symbology/databar/make_rss.h"

#include "platform/color_ref.h"
#include "symbology/databar/databar_encoder.h"
#include "symbology/databar/databar_picture.h"

namespace qlt {

QImage MakeRSSPicture(int16_t kind, int16_t barHeight, int16_t compositeHeight,
                      int16_t separatorHeight, int16_t moduleWidth, int16_t segments,
                      int32_t colour, const QByteArray& data) {
  const DataBarSymbol symbol = EncodeDataBar(kind, data, segments);
  // The colour is converted from its COLORREF value, and the int16 sizes fill DataBarDots in field
  // order.
  return DrawDataBar(symbol, {barHeight, compositeHeight, separatorHeight, moduleWidth},
                     ColorFromColorRef(colour));
}

QSize RSSPictureSize(int16_t kind, int16_t barHeight, int16_t compositeHeight, int16_t separatorHeight,
                     int16_t moduleWidth, int16_t segments, const QByteArray& data) {
  // The data is encoded again here, but nothing is drawn.
  return DataBarPictureSize(EncodeDataBar(kind, data, segments),
                            {barHeight, compositeHeight, separatorHeight, moduleWidth});
}

}  // namespace qlt
