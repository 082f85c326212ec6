#include "symbology/ean_upc/ean_upc_layout.h"

#include <QFontMetrics>
#include <algorithm>

namespace qlt {

namespace {

// Whether the bars and the line fit the extent a symbol may have, every length computed where it
// cannot overflow: the digits' places lie within the bars, and each group's text is measured
// apart, so that a text wider than its place is counted whole on both sides of the bars.
bool FitsTheExtent(const EanUpcSymbol& symbol, const EanUpcLayoutValues& values, const QFontMetrics& metrics,
                   bool withText) {
  const auto within = [](int64_t dots) { return dots >= 0 && dots <= kLargestSymbolDots; };
  const int64_t m = values.module;
  const int64_t barsWidth = symbol.pattern.totalDots({values.module, values.module, values.module});
  const int64_t textHeight = withText ? metrics.height() : 0;
  int64_t textWidths = 0;
  for (const DigitGroup& group : symbol.groups) {
    if (!withText || group.text.isEmpty()) continue;
    if (!TextMeasurable(group.text, metrics)) return false;
    textWidths += metrics.horizontalAdvance(group.text) + m;
  }
  return m >= 1 && within(m) && within(values.height) && within(textHeight) && within(barsWidth + 2 * textWidths) &&
         within(values.height + 2 * textHeight);
}

}  // namespace

std::optional<SymbolLayout> LayoutEanUpcSymbol(const EanUpcSymbol& symbol, const EanUpcLayoutValues& values,
                                               const QFont& font, const QPaintDevice* device) {
  const bool withText = values.place != TextPlace::None;
  const QFontMetrics metrics(font, device);
  if (!FitsTheExtent(symbol, values, metrics, withText)) return std::nullopt;
  // Every length from here on lies within the extent, which an int holds.
  SymbolLayout layout;
  layout.font = font;
  const int m = values.module;
  const int textHeight = withText ? metrics.height() : 0;
  const int guardExtra = values.place == TextPlace::Below && !values.oneBarHeight ? textHeight / 2 : 0;
  const int barsTop = values.place == TextPlace::Above ? textHeight : 0;
  const int mainTextTop = values.place == TextPlace::Above ? 0 : barsTop + values.height;
  const int addOnX = symbol.addOnFirstModule * m;
  // Add-on digits stand above the add-on bars, level with the top of the main bars.
  const int addOnBarsTop = withText ? textHeight : 0;
  const int bottom = barsTop + values.height + guardExtra;

  int x = 0;
  for (const BarRun& run : symbol.pattern.runs()) {
    const auto dots = static_cast<int>(BarPattern::runDots(run, {m, m, m}));
    if (run.dark) {
      if (symbol.addOnFirstModule >= 0 && x >= addOnX) {
        layout.bars.emplace_back(x, addOnBarsTop, dots, std::max(1, bottom - addOnBarsTop));
      } else {
        layout.bars.emplace_back(x, barsTop, dots, values.height + (run.guard ? guardExtra : 0));
      }
    }
    x += dots;
  }
  const int barsWidth = x;
  layout.barBand = QRect(0, std::min(barsTop, addOnBarsTop), barsWidth, bottom - std::min(barsTop, addOnBarsTop));

  int left = 0;
  int right = barsWidth;
  if (withText) {
    for (const DigitGroup& group : symbol.groups) {
      if (group.text.isEmpty()) continue;
      const int textWidth = metrics.horizontalAdvance(group.text);
      TextItem item{QRect(), group.text, Qt::AlignHCenter | Qt::AlignTop};
      switch (group.place) {
        case DigitGroup::Place::Under:
          item.box = QRect(group.firstModule * m, mainTextTop, (group.endModule - group.firstModule) * m, textHeight);
          break;
        case DigitGroup::Place::LeftOutside:
          item.box = QRect(group.firstModule * m - m - textWidth, mainTextTop, textWidth, textHeight);
          break;
        case DigitGroup::Place::RightOutside:
          item.box = QRect(group.endModule * m + m, mainTextTop, textWidth, textHeight);
          break;
        case DigitGroup::Place::AddOn:
          item.box = QRect(group.firstModule * m, 0, (group.endModule - group.firstModule) * m, textHeight);
          break;
      }
      // A text wider than its place grows sideways from its centre.
      if (item.box.width() < textWidth) {
        item.box.adjust(-(textWidth - item.box.width()) / 2, 0, 0, 0);
        item.box.setWidth(textWidth);
      }
      left = std::min(left, item.box.left());
      right = std::max(right, item.box.left() + item.box.width());
      layout.texts.push_back(item);
    }
  }
  const int textBottom = values.place == TextPlace::Below ? mainTextTop + textHeight : 0;
  layout.size = QSize(right - left, std::max(bottom, textBottom));
  // Everything moves right so that the leftmost text starts at 0.
  layout.barBand.translate(-left, 0);
  for (QRect& bar : layout.bars) bar.translate(-left, 0);
  for (TextItem& item : layout.texts) item.box.translate(-left, 0);
  return layout;
}

}  // namespace qlt
