#pragma once
// The values both barcode drawers (the picture and direct printing) hand to the bar entry
// points, computed from a barcode part for the printer it is drawn for.

#include <QColor>
#include <QString>

#include "core/parts_rec.h"
#include "platform/device_context.h"

namespace qlt {

struct BarDrawingValues {
  int m = 0;   // human-readable line: 0 none, 1 below, 3 above (EAN-128 brackets: 2, 4)
  int fh = 0;  // font height, printer pixels, negative
  int fw = 0;  // font width: minus half the set width in printer pixels; 0 when none is set
  int n = 0;   // narrow width, dots
  int w = 0;   // wide width: the ratio applied to the rounded narrow width
  int g = 0;   // gap between characters, dots
  int h = 0;   // bar height, dots
  int c = 0;   // 1 = the symbology's check character
  int k = 0;   // 1 = the check character shows in the human-readable line
  QString data;     // linked data loses the chosen delete characters
  QColor bar;       // bars and text
  QColor white;     // spaces and text background
  QString font;     // the human-readable line's face
};

// The human-readable font's defaults, written into the part: an empty font becomes "Arial" and
// a height of 0 becomes 9 points.
void ApplyBarFontDefaults(PartsRec& part);

// The face the part's human-readable line is drawn in.
QString HumanReadableFace(const PartsRec& part);

// Computed in this order, whole numbers by halves to even, lengths through the printer's scale
// in single precision, with the font's defaults where the part has none (the part is not
// changed). EAN-128's bracketed mode is its drawer's own step: m here is 0, 1 or 3.
BarDrawingValues BarDrawingValuesOf(const PartsRec& part, const DeviceContext& printer, const QString& data);

}  // namespace qlt
