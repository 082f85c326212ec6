#pragma once
// The text entry points of the rendering library: measuring a line on the printer, drawing a
// line on the printer, and drawing a line on a screen surface laid out with the printer's
// metrics. One replaceable engine serves them (Qt's fonts in the programs, a recorder in tests).
//
// The font of a run is given as the callers pass it: a face name, a height and a width in
// pixels, negative as character sizes (the magnitudes count), and a style code (1 bold,
// 8 italic, 9 both). The height is the character height (the em). The width is the width of a
// half-width character: half the height keeps the face's own proportions, other widths
// stretch or narrow every glyph; 0 also keeps the proportions. A height of 0 measures and
// draws nothing. A face without a bold style is emboldened by overstriking each glyph by a
// twenty-fourth of the height, its advance widened as much; a face without an italic style
// is slanted.
//
// A line runs from its origin, the top-left corner of the unrotated line turned with the text,
// along the escapement (tenths of a degree, counter-clockwise). The characters are set one by
// one, without kerning or ligatures, each at the previous one's advance plus the character
// spacing, so a line of n characters has n - 1 gaps.

#include <QString>
#include <QStringView>
#include <cstdint>

#include "platform/device_context.h"

namespace qlt {

struct TextExtent {
  int32_t width = 0;   // the advances and the gaps between the characters, in pixels
  int32_t height = 0;  // the font's line height (ascent and descent), also for an empty line

  bool operator==(const TextExtent&) const = default;
};

class TextEngine {
 public:
  virtual ~TextEngine() = default;

  // GetTextWidth: the extent of the whole line on the printer.
  virtual TextExtent getTextWidth(const DeviceContext& printer, const QString& fontName, QStringView text,
                                  int32_t height, int32_t width, int16_t style, double spacing) = 0;

  // WriteTextDisp: the line on `target`, its characters placed as on the printer (printer
  // font and spacing, in printer pixels at 100 %) and scaled by zoom / 100 times the ratio of
  // the printer's pixel to the target's; the glyphs in the target font (height, width in
  // target pixels). x and y are the origin in target pixels; color an RGB value.
  virtual void writeTextDisp(const DeviceContext& printer, const DeviceContext& target, const QString& fontName,
                             int32_t x, int32_t y, QStringView text, int32_t height, int32_t width,
                             int32_t escapement, int16_t style, int32_t color, int32_t spacing,
                             int32_t printerHeight, int32_t printerWidth, int16_t zoom) = 0;

  // WriteTextData: the line on the printer at (x, y) printer pixels.
  virtual void writeTextData(const DeviceContext& printer, const QString& fontName, int32_t x, int32_t y,
                             QStringView text, int32_t height, int32_t width, int32_t escapement, int16_t style,
                             int32_t color, double spacing) = 0;

  // Whether every character of the line that leaves a mark has a glyph in the font or in one the
  // font falls back to; without, the line would print as boxes. An engine of no fonts of its own
  // (a recorder) draws every line.
  virtual bool hasGlyphs(const QString& /*fontName*/, QStringView /*text*/, int16_t /*style*/) { return true; }
};

// The engine in force: an installed one, else the engine on Qt's fonts.
TextEngine& CurrentTextEngine();

// Installs an engine (nullptr restores Qt's) and returns the one it replaces. The caller keeps
// ownership.
TextEngine* SetTextEngine(TextEngine* engine);

// The entry points, through the engine in force.
TextExtent GetTextWidth(const DeviceContext& printer, const QString& fontName, QStringView text, int32_t height,
                        int32_t width, int16_t style, double spacing);
void WriteTextDisp(const DeviceContext& printer, const DeviceContext& target, const QString& fontName, int32_t x,
                   int32_t y, QStringView text, int32_t height, int32_t width, int32_t escapement, int16_t style,
                   int32_t color, int32_t spacing, int32_t printerHeight, int32_t printerWidth, int16_t zoom);
void WriteTextData(const DeviceContext& printer, const QString& fontName, int32_t x, int32_t y, QStringView text,
                   int32_t height, int32_t width, int32_t escapement, int16_t style, int32_t color, double spacing);
bool TextHasGlyphs(const QString& fontName, QStringView text, int16_t style);

}  // namespace qlt
