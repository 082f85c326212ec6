/*
 * Lays a pattern out as bar rectangles with an optional centred line of text. It first filters the
 * text and checks its size, then works out every extent in 64-bit dots and refuses any beyond
 * kLargestSymbolDots. Only after that does it narrow the values to int coordinates.
 */
#include "symbology/linear/symbol_layout.h"

#include <QFontMetrics>
#include <algorithm>

namespace qlt {

TextPlace TextPlaceOfMode(int mode) {
  switch (mode) {
    case 1:
    case 2:
      return TextPlace::Below;
    case 3:
    case 4:
      return TextPlace::Above;
    default:
      return TextPlace::None;
  }
}

QString PrintableText(const QString& text) {
  QString out;
  for (QChar c : text) {
    // Drops codes below 32 and code 127, so A, tab, B shows as AB; characters above 127 are kept.
    if (c.unicode() >= 32 && c.unicode() != 127) out += c;
  }
  return out;
}

bool TextMeasurable(const QString& text, const QFontMetrics& metrics) {
  if (text.isEmpty()) return true;
  // No character is wider than twice the face's widest (a stretched face's included) or height.
  const int64_t widest = 2 * std::max({int64_t{1}, int64_t{metrics.maxWidth()}, int64_t{metrics.height()}});
  // With maxWidth 40 and height 50, widest is 100, and at most 167772 characters pass.
  return text.size() <= kLargestSymbolDots / widest;
}

std::optional<SymbolLayout> LayoutLinearSymbol(const BarPattern& pattern, const LinearLayoutValues& values,
                                               const QFont& font, const QPaintDevice* device) {
  const QString text = values.place == TextPlace::None ? QString() : PrintableText(values.text);
  const QFontMetrics metrics(font, device);
  if (!TextMeasurable(text, metrics)) return std::nullopt;
  const int64_t textWidth = text.isEmpty() ? 0 : metrics.horizontalAdvance(text);
  const int64_t textHeight = text.isEmpty() ? 0 : metrics.height();
  // The line sits one narrow width away from the bars, and an empty line takes no room at all.
  const int64_t textGap = text.isEmpty() ? 0 : values.widths.narrow;
  const int64_t barsWidth = pattern.totalDots(values.widths);
  // Bearer bars add their thickness above and below the bars: a height of 100 with bearer 6 gives
  // a band of 112.
  const int64_t bandHeight = values.height + 2 * int64_t{values.bearer};
  const int64_t width = std::max(barsWidth, textWidth);
  const int64_t height = bandHeight + textGap + textHeight;
  const auto within = [](int64_t dots) { return dots >= 0 && dots <= kLargestSymbolDots; };
  if (!within(textWidth) || !within(textHeight) || !within(width) || !within(height) || !within(values.height) ||
      !within(values.bearer)) {
    return std::nullopt;
  }

  // Every length from here on lies within the extent, which an int holds.
  SymbolLayout layout;
  layout.font = font;
  // Bars are centred under a wider line: a width of 300 with bars of 250 puts them at 25, and an
  // odd difference rounds down.
  const auto barsLeft = static_cast<int>((width - barsWidth) / 2);
  const int bandTop = values.place == TextPlace::Above && !text.isEmpty() ? static_cast<int>(textHeight + textGap) : 0;
  layout.barBand = QRect(barsLeft, bandTop, static_cast<int>(barsWidth), static_cast<int>(bandHeight));
  int x = barsLeft;
  for (const BarRun& run : pattern.runs()) {
    const auto dots = static_cast<int>(BarPattern::runDots(run, values.widths));
    // Spaces only advance x; bars start below the top bearer.
    if (run.dark) layout.bars.emplace_back(x, bandTop + values.bearer, dots, values.height);
    x += dots;
  }
  if (values.bearer > 0) {
    layout.bars.emplace_back(barsLeft, bandTop, static_cast<int>(barsWidth), values.bearer);
    layout.bars.emplace_back(barsLeft, bandTop + values.bearer + values.height, static_cast<int>(barsWidth),
                             values.bearer);
  }
  if (!text.isEmpty()) {
    // The text box spans the whole width, so horizontal centring places the line over the bars.
    const int textTop = values.place == TextPlace::Above ? 0 : static_cast<int>(bandHeight + textGap);
    layout.texts.push_back({QRect(0, textTop, static_cast<int>(width), static_cast<int>(textHeight)), text,
                            Qt::AlignHCenter | Qt::AlignTop});
  }
  layout.size = QSize(static_cast<int>(width), static_cast<int>(height));
  return layout;
}

}  // namespace qlt
