#pragma once
// A glyph's outline as a TrueType glyph: its contours of quadratic curves in whole units of the
// em. Outlines of TrueType fonts (quadratic curves that Qt hands over as cubic ones) come back
// exactly; the cubic curves of other fonts are followed by quadratic ones within a tenth of a
// unit. A glyph of more points than the readers of a PDF file draw (cubic curves of a
// large CFF glyph may become tens of thousands of quadratic ones) is not made: the page draws it
// as a path instead.

#include <QByteArray>
#include <QPainterPath>
#include <QRect>

namespace qlt::pdf {

// The most points a glyph the font holds may have. Readers built on FreeType (poppler,
// Ghostscript) refuse an outline of more than 32,767 points, four of which they add to every
// glyph themselves; the glyph's own fields would hold 65,535. Its contours, of two points at
// least, stay within their field too.
inline constexpr int kMostGlyphPoints = 32767 - 4;

struct TrueTypeGlyph {
  QByteArray data;  // the glyph's entry of the glyf table; empty for a glyph without contours
  QRect box;        // its bounding box in units of the em, y up
  int points = 0;
  int contours = 0;
  // Whether a font may hold it: false for an outline of more points than the readers draw,
  // which then has no data.
  bool fits = true;
};

// The glyph of `outline`, a path in units of the em as Qt draws glyphs (y down).
TrueTypeGlyph MakeTrueTypeGlyph(const QPainterPath& outline);

}  // namespace qlt::pdf
