#pragma once
// A page of a PDF document as it is made, on any thread, before the document takes it in
// order: its content stream, compressed, which names its fonts /F0, /F1, ... and its pictures
// /I0, /I1, ... in the order the page first used them, with the glyphs it showed of each font
// and the pictures themselves. Nothing in it depends on the pages before it, so a page is the
// same whichever thread made it and whenever.

#include <QChar>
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

struct PdfPage {
  Bytes content;
  // Whether the content is compressed already; else the document compresses it as it takes it.
  bool compressed = true;
  std::vector<PdfPageFont> fonts;
  std::vector<std::shared_ptr<const PdfImage>> images;
};

}  // namespace qlt::pdf
