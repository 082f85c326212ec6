#include "symbology/linear/bar_drawing.h"

namespace qlt {

QString HumanReadableLine(const std::optional<EncodedSymbol>& symbol, bool showCheck, bool showStartStop) {
  if (!symbol) return {};
  QString line = symbol->dataText;
  if (showCheck) line += symbol->checkText;
  if (showStartStop) line = symbol->startText + line + symbol->stopText;
  return line;
}

DotWidths WidthsOf(int narrow, int wide, int gap) { return {narrow, wide, gap > 0 ? gap : narrow}; }

bool SizesDrawable(const DotWidths& widths, int height) {
  const auto within = [](int dots) { return dots >= 1 && dots <= kLargestDots; };
  return within(widths.narrow) && within(widths.wide) && within(widths.gap) && within(height);
}

bool CharacterSizeDrawable(int pixels) {
  return pixels >= -kLargestCharacterDots && pixels <= kLargestCharacterDots;
}

}  // namespace qlt
