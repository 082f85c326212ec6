#pragma once
// A TrueType font made for embedding in a PDF from the glyphs a document shows: every glyph
// keeps its number in the font it came from (pages name glyphs by those numbers, so a page can
// be made before the document knows every glyph it needs), those not shown are left empty, and
// the font holds just what a reader needs to draw the glyphs: head, hhea, maxp, hmtx, loca and
// glyf.

#include <QByteArray>
#include <QPainterPath>
#include <map>

#include "platform/pdf/truetype_glyph.h"

namespace qlt::pdf {

// What the font's header tables say besides its glyphs.
struct TrueTypeMetrics {
  int unitsPerEm = 1000;
  int ascent = 800;
  int descent = -200;
  int lineGap = 0;
  bool bold = false;
  bool italic = false;
};

struct ShownGlyph {
  int advance = 0;  // in units of the em
  TrueTypeGlyph outline;
  // The outline in units of the em (y up) of a glyph the font cannot hold (outline.fits false),
  // which pages draw as a path; empty otherwise.
  QPainterPath path;
};

// The font of `glyphs` (by glyph number; glyph 0 should be among them).
QByteArray MakeTrueTypeFont(const TrueTypeMetrics& metrics, const std::map<unsigned, ShownGlyph>& glyphs);

}  // namespace qlt::pdf
