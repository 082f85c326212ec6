#pragma once
// A symbol laid out in printer dots, before any turn: the bar rectangles, the human-readable
// texts and the extent, with (0, 0) at the top-left corner of everything drawn.

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "symbology/linear/bar_pattern.h"

class QFontMetrics;
class QPaintDevice;

namespace qlt {

// The largest extent of a laid-out symbol across or down, in dots: far from where its
// coordinates would overflow, and from the 2^25 pixels beyond which Qt's fixed-point measures of
// text wrap. A symbol laid out larger is not laid out.
inline constexpr int64_t kLargestSymbolDots = int64_t{1} << 24;

enum class TextPlace { None, Below, Above };

// The place of the human-readable line by the callers' mode: 1 and 2 below the bars, 3 and 4
// above, anything else no line.
TextPlace TextPlaceOfMode(int mode);

struct TextItem {
  QRect box;
  QString text;
  int alignment = 0;  // Qt::Alignment flags
};

struct SymbolLayout {
  QSize size;
  QRect barBand;  // the area of bars and spaces
  std::vector<QRect> bars;
  std::vector<TextItem> texts;
  QFont font;
};

struct LinearLayoutValues {
  DotWidths widths;
  int height = 0;  // bar height in dots
  TextPlace place = TextPlace::None;
  QString text;        // the human-readable line
  int bearer = 0;      // thickness of the bearer bars above and below, 0 for none
};

// Bars from the pattern, the text centred above or below them; nothing when the symbol would be
// larger than kLargestSymbolDots.
std::optional<SymbolLayout> LayoutLinearSymbol(const BarPattern& pattern, const LinearLayoutValues& values,
                                               const QFont& font, const QPaintDevice* device);

// Whether the text, in the font of the metrics, can be measured without its width going beyond
// kLargestSymbolDots, judged from its length before it is measured.
bool TextMeasurable(const QString& text, const QFontMetrics& metrics);

// Text that a human-readable line can show: control characters left out.
QString PrintableText(const QString& text);

}  // namespace qlt
