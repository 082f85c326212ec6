/*
 * Turns the entry points' arguments into a LinearStyle and puts the made symbol on a painter, with
 * its text measured on the painter's device, or into a caller's picture rendered at a given
 * resolution.
 */
#include "symbology/linear/bar_output.h"

#include <QPainter>

namespace qlt {

// Fails when there is no target or the picture is null, and then leaves the target unchanged.
bool BarPicture::put(const QImage& picture) const {
  if (picture_ == nullptr || picture.isNull()) return false;
  *picture_ = picture;
  return true;
}

LinearStyle EntryPointStyle(int n, int w, int g, int h, int rotation, int m, const QString& font, int fw, int fh,
                            const QColor& color1, const QColor& color2, const QColor& color3, const QColor& color4) {
  LinearStyle style;
  style.narrow = n;
  style.wide = w;
  style.gap = g;
  style.height = h;
  style.rotation = rotation;
  style.humanMode = m;
  style.face = font;
  style.fontWidth = fw;
  style.fontHeight = fh;
  style.colors = {color1, color2, color3, color4};
  return style;
}

int PutOnPainter(QPainter& painter, int x, int y, const LinearType& type, const QString& data,
                 const LinearStyle& style) {
  // Paint draws only a made symbol, so a refused one leaves the page untouched.
  const LinearSymbol symbol = Encode(type, data, style, *painter.device());
  Paint(painter, symbol, style, QPoint(x, y));
  return symbol.result;
}

int PutInPicture(int dpi, const BarPicture& picture, const LinearType& type, const QString& data,
                 const LinearStyle& style) {
  LinearStyle atResolution = style;
  atResolution.dpi = dpi > 0 ? dpi : 96;
  const LinearSymbol symbol = Encode(type, data, atResolution);
  if (!symbol.made()) return symbol.result;
  // A picture that cannot be rendered is reported as kBarBadSize.
  return picture.put(Picture(symbol, atResolution)) ? kBarDrawn : kBarBadSize;
}

}  // namespace qlt
