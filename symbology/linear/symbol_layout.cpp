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
    if (c.unicode() >= 32 && c.unicode() != 127) out += c;
  }
  return out;
}

SymbolLayout LayoutLinearSymbol(const BarPattern& pattern, const LinearLayoutValues& values, const QFont& font,
                                const QPaintDevice* device) {
  SymbolLayout layout;
  layout.font = font;
  const QString text = values.place == TextPlace::None ? QString() : PrintableText(values.text);
  const QFontMetrics metrics(font, device);
  const int textWidth = text.isEmpty() ? 0 : metrics.horizontalAdvance(text);
  const int textHeight = text.isEmpty() ? 0 : metrics.height();
  const int textGap = text.isEmpty() ? 0 : values.widths.narrow;

  const int barsWidth = pattern.totalDots(values.widths);
  const int width = std::max(barsWidth, textWidth);
  const int barsLeft = (width - barsWidth) / 2;
  const int bandHeight = values.height + 2 * values.bearer;
  const int bandTop = values.place == TextPlace::Above && !text.isEmpty() ? textHeight + textGap : 0;

  layout.barBand = QRect(barsLeft, bandTop, barsWidth, bandHeight);
  int x = barsLeft;
  for (const BarRun& run : pattern.runs()) {
    const int dots = BarPattern::runDots(run, values.widths);
    if (run.dark) layout.bars.emplace_back(x, bandTop + values.bearer, dots, values.height);
    x += dots;
  }
  if (values.bearer > 0) {
    layout.bars.emplace_back(barsLeft, bandTop, barsWidth, values.bearer);
    layout.bars.emplace_back(barsLeft, bandTop + values.bearer + values.height, barsWidth, values.bearer);
  }
  if (!text.isEmpty()) {
    const int textTop = values.place == TextPlace::Above ? 0 : bandHeight + textGap;
    layout.texts.push_back({QRect(0, textTop, width, textHeight), text, Qt::AlignHCenter | Qt::AlignTop});
  }
  layout.size = QSize(width, bandHeight + (text.isEmpty() ? 0 : textGap + textHeight));
  return layout;
}

}  // namespace qlt
