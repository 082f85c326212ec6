#include "platform/qt_text_engine.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/color_ref.h"
#include "platform/text_run.h"

namespace qlt {

namespace {

constexpr int16_t kStyleBold = 1;
constexpr int16_t kStyleItalic = 8;

// A font as the entry points describe it. Glyphs keep the face's shapes; a width other than
// half the height scales them along the line. A bold request on a face that has no bold style
// overstrikes every glyph and widens its advance as much.
struct Face {
  QFont font;
  double widthScale = 1.0;
  int overstrike = 0;  // pixels before the width scaling
  bool usable = false;
};

// Pixels of overstrike for an emboldened face: a twenty-fourth of the character height.
constexpr double kOverstrikePerEm = 1.0 / 24;

bool HasBoldStyle(const QFont& font) {
  const QFontInfo matched(font);
  return QFontDatabase::weight(matched.family(), matched.styleName()) >= QFont::DemiBold;
}

// Drawn on `painter` when given: no larger than its page.
Face MakeFace(const QString& fontName, int32_t height, int32_t width, int16_t style, const QPainter* painter) {
  Face face;
  const int64_t em = std::llabs(static_cast<int64_t>(height));
  if (em == 0) return face;
  face.font = QFont(fontName);
  face.font.setPixelSize(TextPixelSize(static_cast<double>(em), painter));
  face.font.setBold((style & kStyleBold) != 0);
  face.font.setItalic((style & kStyleItalic) != 0);
  face.font.setKerning(false);
  face.font.setStyleStrategy(QFont::NoAntialias);
  if (width != 0) face.widthScale = 2.0 * static_cast<double>(std::llabs(static_cast<int64_t>(width))) / em;
  if ((style & kStyleBold) != 0 && !HasBoldStyle(face.font)) {
    // Qt's own emboldening of such a face depends on the glyph size; ours does not.
    face.font.setBold(false);
    face.overstrike = std::max(1, static_cast<int>(std::lround(face.font.pixelSize() * kOverstrikePerEm)));
  }
  face.usable = true;
  return face;
}

// Where each character of the line starts along the line, and the line's length.
struct LineLayout {
  std::vector<double> starts;
  double length = 0;
};

// Measuring a character shapes it; labels repeat the same few in the same few fonts, so the
// advances are kept by font and character.
constexpr qsizetype kMeasuredFontsKept = 64;

double Advance(const QFont& font, QHash<char16_t, double>& measured, QChar character) {
  const auto kept = measured.constFind(character.unicode());
  if (kept != measured.cend()) return *kept;
  const double advance = QFontMetricsF(font).horizontalAdvance(QString(character));
  measured.insert(character.unicode(), advance);
  return advance;
}

LineLayout LayOut(const Face& face, QStringView text, double spacing) {
  thread_local QHash<QString, QHash<char16_t, double>> advances;
  if (advances.size() >= kMeasuredFontsKept) advances.clear();
  QHash<char16_t, double>& measured = advances[face.font.key()];
  LineLayout layout;
  double next = 0;
  for (const QChar character : text) {
    layout.starts.push_back(next);
    const double advance = (Advance(face.font, measured, character) + face.overstrike) * face.widthScale;
    layout.length = next + advance;
    next += advance + spacing;
  }
  return layout;
}

// Draws the characters at their starts, scaled by `scale` along the line, from the origin.
void Paint(QPainter& painter, QPointF origin, int32_t escapement, const Face& face, QStringView text,
           const LineLayout& layout, double scale, int32_t color) {
  const double ascent = QFontMetricsF(face.font).ascent();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setFont(face.font);
  painter.setPen(ColorFromColorRef(color));
  painter.translate(origin);
  painter.rotate(-escapement / 10.0);
  if (KeepsTextAsGlyphs(painter)) {
    // The same places under one transform: the line becomes one text object.
    painter.scale(face.widthScale, 1.0);
    std::vector<QPointF> places(static_cast<std::size_t>(text.size()));
    for (int strike = 0; strike <= face.overstrike; ++strike) {
      for (std::size_t i = 0; i < places.size(); ++i) {
        places[i] = QPointF(layout.starts[i] * scale / face.widthScale + strike, ascent);
      }
      PaintPlacedCharacters(painter, text, places);
    }
    painter.restore();
    return;
  }
  for (qsizetype i = 0; i < text.size(); ++i) {
    painter.save();
    painter.translate(layout.starts[static_cast<std::size_t>(i)] * scale, 0);
    painter.scale(face.widthScale, 1.0);
    for (int strike = 0; strike <= face.overstrike; ++strike) {
      PaintTextRun(painter, QPointF(strike, ascent), QString(text[i]));
    }
    painter.restore();
  }
  painter.restore();
}

// Whether the character leaves no mark, and so needs no glyph.
bool LeavesNoMark(char32_t character) {
  if (QChar::isSpace(character)) return true;
  const QChar::Category category = QChar::category(character);
  return category == QChar::Other_Control || category == QChar::Other_Format;
}

// Whether Qt draws the character in `font` with a glyph of a real face: laid out as Qt lays out
// a line, so that the faces it falls back to count.
bool DrawnWithGlyph(const QFont& font, char32_t character) {
  QTextLayout layout(QString::fromUcs4(&character, 1), font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  if (runs.isEmpty()) return false;
  for (const QGlyphRun& run : runs) {
    const QList<quint32> glyphs = run.glyphIndexes();
    if (glyphs.isEmpty()) return false;
    for (const quint32 glyph : glyphs) {
      if (glyph == 0) return false;
    }
  }
  return true;
}

// Laying a character out costs far more than looking it up: the answers are kept by font and
// character, as the advances are.
bool HasGlyph(const QFont& font, char32_t character) {
  thread_local QHash<QString, QHash<char32_t, bool>> answers;
  if (answers.size() >= kMeasuredFontsKept) answers.clear();
  QHash<char32_t, bool>& known = answers[font.key()];
  const auto kept = known.constFind(character);
  if (kept != known.cend()) return *kept;
  const bool drawn = DrawnWithGlyph(font, character);
  known.insert(character, drawn);
  return drawn;
}

}  // namespace

bool QtTextEngine::hasGlyphs(const QString& fontName, QStringView text, int16_t style) {
  QFont font(fontName);
  font.setBold((style & kStyleBold) != 0);
  font.setItalic((style & kStyleItalic) != 0);
  // Qt draws from no face at all (boxes) when no font is installed: the face has no family.
  if (QFontInfo(font).family().isEmpty()) return false;
  for (const char32_t character : text.toUcs4()) {
    if (!LeavesNoMark(character) && !HasGlyph(font, character)) return false;
  }
  return true;
}

TextExtent QtTextEngine::getTextWidth(const DeviceContext&, const QString& fontName, QStringView text, int32_t height,
                                      int32_t width, int16_t style, double spacing) {
  const Face face = MakeFace(fontName, height, width, style, nullptr);
  if (!face.usable) return {};
  const LineLayout layout = LayOut(face, text, spacing);
  return {static_cast<int32_t>(std::lround(layout.length)),
          static_cast<int32_t>(std::lround(QFontMetricsF(face.font).height()))};
}

void QtTextEngine::writeTextDisp(const DeviceContext& printer, const DeviceContext& target, const QString& fontName,
                                 int32_t x, int32_t y, QStringView text, int32_t height, int32_t width,
                                 int32_t escapement, int16_t style, int32_t color, int32_t spacing,
                                 int32_t printerHeight, int32_t printerWidth, int16_t zoom) {
  if (target.painter == nullptr) return;
  const Face printerFace = MakeFace(fontName, printerHeight, printerWidth, style, nullptr);
  const Face targetFace = MakeFace(fontName, height, width, style, target.painter);
  if (!printerFace.usable || !targetFace.usable) return;
  const double scale = zoom / 100.0 * printer.twipsPerPixelX / target.twipsPerPixelX;
  Paint(*target.painter, QPointF(x, y), escapement, targetFace, text, LayOut(printerFace, text, spacing), scale,
        color);
}

void QtTextEngine::writeTextData(const DeviceContext& printer, const QString& fontName, int32_t x, int32_t y,
                                 QStringView text, int32_t height, int32_t width, int32_t escapement, int16_t style,
                                 int32_t color, double spacing) {
  if (printer.painter == nullptr) return;
  const Face face = MakeFace(fontName, height, width, style, printer.painter);
  if (!face.usable) return;
  Paint(*printer.painter, QPointF(x, y), escapement, face, text, LayOut(face, text, spacing), 1.0, color);
}

}  // namespace qlt
