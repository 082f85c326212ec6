#pragma once
// The font faces of a PDF document's text: each face a page draws glyphs of is described once
// (its names, metrics and style), shared by every page and every thread, and gathers the
// outline of each glyph shown as the first page to show it is drawn; when the document ends
// the face is embedded as a TrueType font of those glyphs. A face whose licence forbids
// embedding has no entry: its text is drawn as outlines; so is a glyph too large for the font.
// A face drawn italic that has no italic of its own is a face apart from the face drawn
// upright, and a face drawn stretched one apart from the face in its own proportions: Qt
// slants and stretches the outlines it hands over, and the face's font holds them so.

#include <QByteArray>
#include <QRawFont>
#include <QRectF>
#include <map>
#include <memory>
#include <mutex>

#include "platform/pdf/truetype_font.h"

namespace qlt::pdf {

class PdfFace {
 public:
  // The face of `font`, made from a font of `stretch` along the line: an italic made by Qt
  // where the font is drawn italic and the face is not.
  PdfFace(const QRawFont& font, double stretch);

  QByteArray postScriptName;  // letters, digits and hyphens only, as a PDF name takes it
  TrueTypeMetrics metrics;
  QRectF box;  // the font's bounding box, in units of the em (y up)
  int capHeight = 0;
  double italicAngle = 0;
  bool fixedPitch = false;
  int weight = 400;  // its weight class; a bolder weight asked for is made by stroking

  // Glyph `glyph` of `design` (this face at a pixel size of its em): its advance and outline,
  // kept once. Any thread may add, each with a font of its own thread.
  ShownGlyph addGlyph(const QRawFont& design, unsigned glyph);
  // The glyphs added so far.
  std::map<unsigned, ShownGlyph> glyphs() const;

 private:
  mutable std::mutex mutex_;
  std::map<unsigned, ShownGlyph> glyphs_;
};

// Thousandths of the em, as a PDF font's widths are given.
int Thousandths(int units, int unitsPerEm);

class PdfFontFaces {
 public:
  // The face of `font`, made from a font of `stretch` along the line, described at its first
  // use; null when it may not be embedded. Any thread may ask.
  PdfFace* faceOf(const QRawFont& font, double stretch);

 private:
  std::mutex mutex_;
  std::map<QByteArray, std::unique_ptr<PdfFace>> faces_;
};

}  // namespace qlt::pdf
