#include "platform/barcode/bar_drawing.h"

#include "platform/barcode/human_readable_font.h"

namespace qlt {

QString HumanReadableLine(const std::optional<EncodedSymbol>& symbol, bool showCheck, bool showStartStop) {
  if (!symbol) return {};
  QString line = symbol->dataText;
  if (showCheck) line += symbol->checkText;
  if (showStartStop) line = symbol->startText + line + symbol->stopText;
  return line;
}

BarColors ColorsOf(const QColor& bar, const QColor& space, const QColor& textBack, const QColor& text) {
  return {bar, space, textBack, text};
}

DotWidths WidthsOf(int narrow, int wide, int gap) { return {narrow, wide, gap > 0 ? gap : narrow}; }

namespace {
// No label is wider or taller than this many dots at any printer's resolution (over a metre at
// 600 dpi); a document asking more makes no symbol instead of overflowing the symbol's width.
constexpr int kLargestDots = 1 << 15;
}  // namespace

bool SizesDrawable(const DotWidths& widths, int height) {
  const auto within = [](int dots) { return dots >= 1 && dots <= kLargestDots; };
  return within(widths.narrow) && within(widths.wide) && within(widths.gap) && within(height);
}

int PutLinearSymbol(const BarOutput& output, const std::optional<EncodedSymbol>& symbol, const LinearDrawing& drawing) {
  if (!SizesDrawable(drawing.widths, drawing.height)) return kBarBadSize;
  if (!symbol) return kBarNotEncodable;
  const QFont font =
      HumanReadableFont(drawing.human.face, drawing.human.width, drawing.human.height, output.metricsDevice());
  LinearLayoutValues values;
  values.widths = drawing.widths;
  values.height = drawing.height;
  values.place = TextPlaceOfMode(drawing.human.mode);
  values.text = drawing.text;
  values.bearer = drawing.bearer;
  return output.put(LayoutLinearSymbol(symbol->pattern, values, font, output.metricsDevice()), drawing.rotation,
                    drawing.colors);
}

}  // namespace qlt
