#pragma once
// A glyph's outline as a TrueType glyph: its contours of quadratic curves in whole units of the
// em. Outlines of TrueType fonts (quadratic curves that Qt hands over as cubic ones) come back
// exactly; the cubic curves of other fonts are followed by quadratic ones within a tenth of a
// unit.

#include <QByteArray>
#include <QPainterPath>
#include <QRect>

namespace qlt::pdf {

struct TrueTypeGlyph {
  QByteArray data;  // the glyph's entry of the glyf table; empty for a glyph without contours
  QRect box;        // its bounding box in units of the em, y up
  int points = 0;
  int contours = 0;
};

// The glyph of `outline`, a path in units of the em as Qt draws glyphs (y down).
TrueTypeGlyph MakeTrueTypeGlyph(const QPainterPath& outline);

}  // namespace qlt::pdf
