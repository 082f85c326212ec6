#pragma once
// OpenType fonts of cubic outlines (a CFF table) made in memory, as a font in the user's font
// folder may be: each glyph an outline of moves, lines and cubic curves for one character. The
// glyph of wavy bands has as many bands as asked, each of 160 curves that bend both ways, and
// the glyph of tall curves as many curves, so that a glyph of a few kilobytes becomes tens of
// thousands of points once its curves are followed by quadratic ones.

#include <QByteArray>
#include <QChar>
#include <QPainterPath>
#include <QString>
#include <vector>

namespace qlt::test {

struct CffGlyph {
  QChar character;
  QPainterPath outline;  // in units of the em (1000), y up; moves, lines and cubic curves only
  int advance = 0;
};

// The font of `family` (style "Regular") holding the glyphs after an empty glyph 0. A band
// drawn the same way in several places of an outline is stored once.
QByteArray MakeCffFont(const QString& family, const std::vector<CffGlyph>& glyphs);

// A glyph of `bands` bands stacked from the baseline, each 1920 units long and 48 high with
// both long edges 80 curves bent like an S; the glyph is 72 units high a band. Followed by
// quadratic curves within a tenth of a unit, each curve takes five, so that a band takes 1,602
// points: 20 bands make 32,040, 44 bands 70,488.
QPainterPath WavyBands(int bands);
inline constexpr int kWavyBandPoints = 1602;
inline constexpr int kWavyBandWidth = 1920;
inline constexpr int kWavyBandPitch = 72;

// A glyph of `curves` tall curves along the baseline, each 24 units long with its control points
// 16,000 units above and below it: few points in the font, but followed by quadratic curves
// within a tenth of a unit each takes 72, so that 1,000 curves make more than 72,000 points.
QPainterPath TallCurves(int curves);

// A square of 600 units from the baseline: a glyph of four points.
QPainterPath PlainSquare();

}  // namespace qlt::test
