#include "content/dot_font_drawing.h"

#include <QDir>
#include <QImage>
#include <algorithm>
#include <cmath>

#include "content/dot_font.h"
#include "content/parts_text.h"
#include "content/parts_text_lines.h"
#include "core/cp932.h"
#include "core/document_slots.h"
#include "core/temp_files.h"
#include "core/vb_number.h"
#include "platform/color_ref.h"
#include "platform/screen_metrics.h"
#include "symbology/check_characters.h"

namespace qlt {

namespace {

constexpr double kImageMarginAlong = 150;  // twips beside the text on the picture
constexpr double kImageMarginAcross = 120;
constexpr int16_t kFirstCheckMethod = 1;
constexpr int16_t kLastCheckMethod = 13;

bool IsQuarterTurn(int16_t rotation) {
  return rotation == 0 || rotation == 90 || rotation == 180 || rotation == 270;
}

int16_t CodeOf(QChar character) {
  const std::optional<int16_t> code = AnsiCode(character.unicode());
  return code ? *code : int16_t{-1};
}

struct Dot {
  double x = 0;
  double y = 0;
};

// The picture: a dot is K x K twips; Q x P twips a glyph, U twips between glyphs, L the text's
// length. o is the character's offset along the text; j the glyph row, k its column.
struct ImageMetrics {
  double k = 0;
  double q = 0;
  double p = 0;
  double u = 0;
  double lh = 0;
  double lv = 0;
};

double ImageOffset(const ImageMetrics& m, int16_t rotation, bool vertical, int i) {
  const double step = (i - 1) * ((vertical ? m.p : m.q) + m.u);
  if (!vertical) {
    return RoundHalfEven(rotation == 180 || rotation == 270 ? m.lh - m.q - step : step);
  }
  return RoundHalfEven(rotation == 90 || rotation == 180 ? m.lv - m.p - step : step);
}

Dot ImageDot(const ImageMetrics& m, int16_t rotation, bool vertical, double o, int j, int k) {
  const double fromLeft = RoundHalfEven(m.k + m.k * k);  // the column, unturned
  const double fromTop = RoundHalfEven(m.k + m.k * j);   // the row, unturned
  const double fromRight = RoundHalfEven(m.q - m.k * k);
  const double fromBottom = RoundHalfEven(m.p - m.k * j);
  switch (rotation) {
    case 90:
      return vertical ? Dot{o + fromBottom, fromLeft} : Dot{fromBottom, o + fromLeft};
    case 180:
      return vertical ? Dot{fromRight, o + fromBottom} : Dot{o + fromRight, fromBottom};
    case 270:
      return vertical ? Dot{o + fromTop, fromRight} : Dot{fromTop, o + fromRight};
    default:
      return vertical ? Dot{fromLeft, o + fromTop} : Dot{o + fromLeft, fromTop};
  }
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

QString DotFontText(int16_t partNo, int16_t purpose) { return DotFontText(SlotPartList(DocNo), partNo, purpose); }

std::optional<DotFontFace> PartDotFont(const QString& fontName) {
  if (ChooseDotFont(fontName) != 0) return std::nullopt;
  return LoadedDotFontFace();
}

void MakeDotFontImage(int16_t partNo, int16_t purpose, const DeviceContext& printer) {
  const QString text = DotFontText(partNo, purpose);
  PartsRec& part = Parts(DocNo, partNo);
  const std::optional<DotFontFace> face = PartDotFont(part.sFontName);
  if (!face) return;

  const int n = static_cast<int>(text.size());
  const int gaps = std::max(n - 1, 0);
  ImageMetrics m;
  m.k = TwipsPerPixelX();
  m.u = ToInt16(m.k * RoundHalfEven(part.dCharSpace / printer.twipsPerPixelX));
  m.q = m.k * face->width;
  m.p = m.k * face->height;
  m.lh = n * m.q + gaps * m.u;
  m.lv = n * m.p + gaps * m.u;
  const bool vertical = part.iDotFontDir != 0;
  const bool turned = part.iRotation == 90 || part.iRotation == 270;
  const double along = (vertical ? m.lv : m.lh) + kImageMarginAlong;
  const double across = (vertical ? m.q : m.p) + kImageMarginAcross;
  const bool alongIsWidth = vertical == turned;
  const auto pixels = [&](double twips) { return std::max(1, static_cast<int>(std::lround(twips / m.k))); };
  QImage surface(pixels(alongIsWidth ? along : across), pixels(alongIsWidth ? across : along), QImage::Format_RGB32);
  surface.fill(Qt::white);

  if (IsQuarterTurn(part.iRotation)) {
    const QRgb ink = ColorFromColorRef(part.lFontColor).rgb();
    const QRgb light = QColor(Qt::white).rgb();
    for (int i = 1; i <= n; ++i) {
      const int16_t code = CodeOf(text[i - 1]);
      const double o = ImageOffset(m, part.iRotation, vertical, i);
      for (int j = 0; j < face->height; ++j) {
        for (int k = 0; k < face->width; ++k) {
          const Dot dot = ImageDot(m, part.iRotation, vertical, o, j, k);
          const QPoint pixel(static_cast<int>(std::lround(dot.x / m.k)), static_cast<int>(std::lround(dot.y / m.k)));
          if (surface.rect().contains(pixel)) {
            surface.setPixel(pixel, face->dot(code, j, k) == 1 ? ink : light);
          }
        }
      }
    }
    SizeDotFontPart(part, n, printer.twipsPerPixelX, *face);
  }

  if (part.sPicPath.isEmpty()) {
    const QString folder = SlotFolder(DocNo);
    const QString name = folder.isEmpty() ? QString() : MakeTempFileName(folder);
    if (name.isEmpty()) return;
    part.sPicPath = QDir(folder).filePath(name);
  }
  surface.save(part.sPicPath, "BMP");
}

void PrintDotFontText(int16_t partNo, double x, double y, const DeviceContext& printer) {
  if (const std::optional<DotFontFace> face = PartDotFont(Parts(DocNo, partNo).sFontName)) {
    PrintDotFontText(SlotPartList(DocNo), partNo, x, y, printer, *face);
  }
}

void PrintDotFontText(PartList parts, int16_t partNo, double x, double y, const DeviceContext& printer,
                      const DotFontFace& face) {
  const QString text = DotFontText(parts, partNo, PartsTextPurpose::kPrint);
  const PartsRec& part = PartAt(parts, partNo);
  if (printer.painter == nullptr || !IsQuarterTurn(part.iRotation)) return;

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
    const int o = static_cast<int>(PrintOffset(m, part.iRotation, vertical, i));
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
