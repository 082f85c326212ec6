#pragma once
// The text engine on Qt's fonts: faces found through fontconfig (Windows names map to installed
// fonts through the shipped font map), glyphs drawn without antialiasing so that text lands on
// whole dots like the rest of a label.

#include "platform/text_engine.h"

namespace qlt {

class QtTextEngine : public TextEngine {
 public:
  TextExtent getTextWidth(const DeviceContext& printer, const QString& fontName, QStringView text, int32_t height,
                          int32_t width, int16_t style, double spacing) override;
  void writeTextDisp(const DeviceContext& printer, const DeviceContext& target, const QString& fontName, int32_t x,
                     int32_t y, QStringView text, int32_t height, int32_t width, int32_t escapement, int16_t style,
                     int32_t color, int32_t spacing, int32_t printerHeight, int32_t printerWidth,
                     int16_t zoom) override;
  void writeTextData(const DeviceContext& printer, const QString& fontName, int32_t x, int32_t y, QStringView text,
                     int32_t height, int32_t width, int32_t escapement, int16_t style, int32_t color,
                     double spacing) override;
  // A character is drawn when the face (or a face Qt falls back to for it) has a glyph for it;
  // blanks, controls and format characters leave no mark and need none. Without any installed
  // font Qt draws boxes from no face at all.
  bool hasGlyphs(const QString& fontName, QStringView text, int16_t style) override;
};

}  // namespace qlt
