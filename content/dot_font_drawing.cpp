#include "content/dot_font_drawing.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/dot_font.h"
#include "content/parts_text.h"
#include "content/parts_text_lines.h"
#include "content/reachable_dots.h"
#include "core/cp932.h"
#include "core/document.h"
#include "core/vb_number.h"
#include "platform/color_ref.h"
#include "symbology/check_characters.h"

namespace qlt {

namespace {

constexpr int16_t kFirstCheckMethod = 1;
constexpr int16_t kLastCheckMethod = 13;

bool IsQuarterTurn(int16_t rotation) {
  return rotation == 0 || rotation == 90 || rotation == 180 || rotation == 270;
}

int16_t CodeOf(QChar character) {
  const std::optional<int16_t> code = AnsiCode(character.unicode());
  return code ? *code : int16_t{-1};
}

// The printer: a dot is one pixel; w x h dots a glyph, s pixels between glyphs; Wp x Hp the
// part's size in pixels. r is the glyph row, c its column (c = w is the light column).
struct PrintMetrics {
  int w = 0;
  int h = 0;
  int s = 0;
  double wp = 0;
  double hp = 0;
};

double PrintOffset(const PrintMetrics& m, int16_t rotation, bool vertical, int i) {
  if (!vertical) {
    const double step = (i - 1) * static_cast<double>(m.w + m.s);
    if (rotation == 180) return RoundHalfEven(m.wp - m.w - step);
    if (rotation == 270) return RoundHalfEven(m.hp - m.w - step);
    return RoundHalfEven(step);
  }
  const double step = (i - 1) * static_cast<double>(m.h + m.s);
  if (rotation == 90) return RoundHalfEven(m.wp - m.h - step);
  if (rotation == 180) return RoundHalfEven(m.hp - m.h - step);
  return RoundHalfEven(step);
}

QPoint PrintDot(const PrintMetrics& m, int16_t rotation, bool vertical, int o, int r, int c) {
  switch (rotation) {
    case 90:
      return vertical ? QPoint(o + m.h - r, c + 1) : QPoint(m.h - r, o + c + 1);
    case 180:
      return vertical ? QPoint(m.w - c, o + m.h - r) : QPoint(o + m.w - c, m.h - r);
    case 270:
      return vertical ? QPoint(o + r + 1, m.w - c) : QPoint(r + 1, o + m.w - c);
    default:
      return vertical ? QPoint(c + 1, o + r + 1) : QPoint(o + c + 1, r + 1);
  }
}

}  // namespace

void SizeDotFontPart(PartsRec& part, qsizetype characters, double twipsPerPixel, const DotFontFace& face) {
  if (!IsQuarterTurn(part.iRotation)) return;
  const double n = static_cast<double>(characters);
  const double gaps = std::max(n - 1, 0.0);
  const double gap = ToInt16(part.dCharSpace);
  const double glyphW = twipsPerPixel * face.width;
  const double glyphH = twipsPerPixel * face.height;
  const bool vertical = part.iDotFontDir != 0;
  const double along = n * (vertical ? glyphH : glyphW) + gaps * gap;
  const double across = vertical ? glyphW : glyphH;
  const bool turned = part.iRotation == 90 || part.iRotation == 270;
  const bool alongIsWidth = vertical == turned;
  const double x2 = part.dPosi_X2;
  const double y2 = part.dPosi_Y2;
  part.dSize_W = alongIsWidth ? along : across;
  part.dSize_H = alongIsWidth ? across : along;
  if (part.iRotation == 90 || part.iRotation == 180) part.dPosi_X = x2 - part.dSize_W;
  if (part.iRotation == 180 || part.iRotation == 270) part.dPosi_Y = y2 - part.dSize_H;
  SetGeometryFromSize(part);
}

QString DotFontText(PartList parts, int16_t partNo, int16_t purpose) {
  const QString text = PartsTextLine(parts, partNo, purpose, 0);
  const PartsRec& part = PartAt(parts, partNo);
  if (part.iCheckDigit < kFirstCheckMethod || part.iCheckDigit > kLastCheckMethod) return text;
  const QString check = CheckCharacterText(text, part.iCheckDigit);
  return part.iLinkCheckDigit == 1 ? check : text + check;
}

std::optional<DotFontFace> PartDotFont(const QString& fontName) {
  if (ChooseDotFont(fontName) != 0) return std::nullopt;
  return LoadedDotFontFace();
}

void MakeDotFontImage(Document& doc, int16_t partNo, int16_t purpose, const DeviceContext& printer) {
  const QString text = DotFontText(std::as_const(doc).partList(), partNo, purpose);
  if (const std::optional<DotFontFace> face = PartDotFont(std::as_const(doc).part(partNo).sFontName)) {
    // The size follows the text and the font's cells: worked out again for drawing, not an edit.
    doc.refreshPart(partNo,
                    [&](PartsRec& part) { SizeDotFontPart(part, text.size(), printer.twipsPerPixelX, *face); });
  }
}

void PrintDotFontText(const Document& doc, int16_t partNo, double x, double y, const DeviceContext& printer) {
  if (const std::optional<DotFontFace> face = PartDotFont(doc.part(partNo).sFontName)) {
    PrintDotFontText(doc.partList(), partNo, x, y, printer, *face);
  }
}

void PrintDotFontText(PartList parts, int16_t partNo, double x, double y, const DeviceContext& printer,
                      const DotFontFace& face) {
  const QString text = DotFontText(parts, partNo, PartsTextPurpose::kPrint);
  const PartsRec& part = PartAt(parts, partNo);
  if (printer.painter == nullptr || !IsQuarterTurn(part.iRotation) || !Reachable(x) || !Reachable(y)) return;

  const int x0 = static_cast<int>(std::round(x));
  const int y0 = static_cast<int>(std::round(y));
  PrintMetrics m;
  m.w = face.width;
  m.h = face.height;
  m.s = ToInt16(part.dCharSpace / printer.twipsPerPixelX);
  m.wp = part.dSize_W / printer.twipsPerPixelX;
  m.hp = part.dSize_H / printer.twipsPerPixelY;
  const bool vertical = part.iDotFontDir != 0;
  const QColor ink = ColorFromColorRef(part.lFontColor);
  QPainter& painter = *printer.painter;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (int i = 1; i <= text.size(); ++i) {
    const int16_t code = CodeOf(text[i - 1]);
    const double offset = PrintOffset(m, part.iRotation, vertical, i);
    if (!Reachable(offset)) continue;
    const int o = static_cast<int>(offset);
    for (int r = 0; r < m.h; ++r) {
      for (int c = 0; c <= m.w; ++c) {
        const QPoint dot = PrintDot(m, part.iRotation, vertical, o, r, c);
        painter.fillRect(QRect(x0 + dot.x(), y0 + dot.y(), 1, 1),
                         c < m.w && face.dot(code, r, c) == 1 ? ink : QColor(Qt::white));
      }
    }
  }
  painter.restore();
}

}  // namespace qlt
