#pragma once
// A page of a PDF document as it is made, on any thread, before the document takes it in
// order: its content stream, compressed, which names its fonts /F0, /F1, ..., its pictures
// /I0, /I1, ... and the glyphs it draws as paths /G0, /G1, ... in the order the page first used
// them, with the glyphs it showed of each font, the pictures and the glyphs' paths themselves. Nothing in it depends on the pages before it, so a page is the
// same whichever thread made it and whenever.

#include <QChar>
#include <QPainterPath>
#include <memory>
#include <utility>
#include <vector>

#include "platform/pdf/pdf_bytes.h"
#include "platform/pdf/pdf_font_faces.h"
#include "platform/pdf/pdf_images.h"

namespace qlt::pdf {

struct PdfPageFont {
  const PdfFace* face = nullptr;
  // Each glyph shown, once, with the character it shows (0 when not known), by glyph number.
  std::vector<std::pair<quint16, char16_t>> glyphs;
};

// A glyph its font cannot hold (truetype_glyph.h), drawn as a path stored once for the document:
// its outline in units of the em (y up), filled, and stroked too where a face drawn bold has no
// bold of its own.
struct PdfGlyphOutline {
  const PdfFace* face = nullptr;
  unsigned glyph = 0;
  bool stroked = false;
  QPainterPath path;
};

struct PdfPage {
  Bytes content;
  // Whether the content is compressed already; else the document compresses it as it takes it.
  bool compressed = true;
  std::vector<PdfPageFont> fonts;
  std::vector<std::shared_ptr<const PdfImage>> images;
  std::vector<PdfGlyphOutline> outlines;
};

}  // namespace qlt::pdf
