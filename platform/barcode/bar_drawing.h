#pragma once
// The steps every drawing entry point shares: check the sizes, build the font, lay the symbol
// out and put it on its output.

#include <QColor>
#include <QString>
#include <optional>

#include "platform/barcode/bar_output.h"
#include "platform/barcode/encoded_symbol.h"

namespace qlt {

struct HumanReadableValues {
  int mode = 0;  // m of the entry points
  QString face;
  int width = 0;
  int height = 0;
};

struct LinearDrawing {
  DotWidths widths;
  int height = 0;
  int bearer = 0;
  int rotation = 0;
  QString text;  // the human-readable line, when the mode shows one
  HumanReadableValues human;
  BarColors colors;
};

// The line under or over the bars: the data, then the check characters when shown, between
// the start and stop characters when shown.
QString HumanReadableLine(const std::optional<EncodedSymbol>& symbol, bool showCheck, bool showStartStop);

BarColors ColorsOf(const QColor& bar, const QColor& space, const QColor& textBack, const QColor& text);

// Narrow, wide and gap widths in dots; a gap of 0 or less is one narrow width.
DotWidths WidthsOf(int narrow, int wide, int gap);
// Whether every width and the height is at least a dot and no larger than a label can be.
bool SizesDrawable(const DotWidths& widths, int height);

int PutLinearSymbol(const BarOutput& output, const std::optional<EncodedSymbol>& symbol, const LinearDrawing& drawing);

}  // namespace qlt
