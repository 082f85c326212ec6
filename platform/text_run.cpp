#include "platform/text_run.h"

#include <QGlyphRun>
#include <QHash>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/pdf/pdf_page_recorder.h"

namespace qlt {

namespace {

// How far a glyph may be stretched, across against down, and still go through the glyph cache.
constexpr double kCachedProportion = 8;

// The stretch of the painter's text, across against down.
double Proportion(const QPainter& painter) {
  const QTransform t = painter.combinedTransform();
  const int stretch = painter.font().stretch();
  const double across = std::hypot(t.m11(), t.m12()) * (stretch > 0 ? stretch / 100.0 : 1.0);
  const double down = std::hypot(t.m21(), t.m22());
  if (!(across > 0) || !(down > 0)) return 0;
  return std::max(across / down, down / across);
}

// A character as a line of its own shapes it: its glyphs, each in the font that has it, placed
// from the line's start on its baseline.
struct ShapedGlyph {
  QRawFont font;
  quint32 index = 0;
  QPointF offset;
};
using ShapedCharacter = std::vector<ShapedGlyph>;

// Shaping a character for each of its uses would cost more than drawing it; labels repeat the
// same few characters in the same few fonts.
constexpr qsizetype kShapedFontsKept = 64;

// The characters shaped in one font on one device, by character.
using ShapedFont = QHash<char16_t, ShapedCharacter>;

ShapedFont& ShapedIn(const QPainter& painter) {
  thread_local QHash<QString, ShapedFont> fonts;
  if (fonts.size() >= kShapedFontsKept) fonts.clear();
  return fonts[painter.font().key() + QChar(u'\x1f') + QString::number(painter.device()->logicalDpiY())];
}

const ShapedCharacter& Shaped(const QPainter& painter, ShapedFont& shaped, QChar character) {
  const auto kept = shaped.constFind(character.unicode());
  if (kept != shaped.cend()) return *kept;
  QTextLayout layout(QString(character), painter.font(), painter.device());
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  ShapedCharacter glyphs;
  const QPointF baseline(0, line.isValid() ? line.ascent() : 0);
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i) {
      glyphs.push_back({run.rawFont(), indexes[i], positions[i] - baseline});
    }
  }
  return *shaped.insert(character.unicode(), std::move(glyphs));
}

}  // namespace

int TextPixelSize(double pixels, const QPainter* painter) {
  double largest = kMaxTextPixels;
  if (painter != nullptr && painter->device() != nullptr) {
    largest = std::min(largest, double(std::max(painter->device()->width(), painter->device()->height())));
  }
  if (!(pixels >= 1)) return 1;  // NaN too
  return static_cast<int>(std::lround(std::min(pixels, std::max(largest, 1.0))));
}

void PaintTextRun(QPainter& painter, QPointF at, const QString& text) {
  const double proportion = Proportion(painter);
  if (proportion == 0) return;  // flattened to nothing
  if (proportion <= kCachedProportion) {
    painter.drawText(at, text);
    return;
  }
  QPainterPath outline;
  outline.addText(at, painter.font(), text);
  // Outlines are not hinted: a cosmetic stroke round them keeps strokes thinner than a pixel
  // from falling between the pixels, as hinting keeps them in the glyph cache.
  const QColor colour = painter.pen().color();
  painter.fillPath(outline, colour);
  painter.strokePath(outline, QPen(colour, 0));
}

bool KeepsTextAsGlyphs(const QPainter& painter) {
  return pdf::DrawsOnPdfPage(painter) && painter.device() != nullptr;
}

void PaintPlacedCharacters(QPainter& painter, QStringView text, std::span<const QPointF> places) {
  const auto count = std::min(static_cast<std::size_t>(text.size()), places.size());
  const double proportion = Proportion(painter);
  if (proportion == 0) return;
  if (!KeepsTextAsGlyphs(painter) || proportion > kCachedProportion) {
    for (std::size_t i = 0; i < count; ++i) PaintTextRun(painter, places[i], QString(text[static_cast<qsizetype>(i)]));
    return;
  }
  // Our own PDF page takes the glyphs straight, with the character each shows, so that the text
  // can be found and copied.
  pdf::PdfPageDevice* page = pdf::PdfPageOf(painter);
  QGlyphRun run;
  QList<quint32> indexes;
  QList<QPointF> positions;
  std::vector<QChar> characters;
  const auto flush = [&] {
    if (indexes.isEmpty()) return;
    if (page != nullptr) {
      const QRawFont font = run.rawFont();
      const int stretch = painter.font().stretch();
      page->drawGlyphs(painter, {&font, std::span<const quint32>(indexes.constData(), static_cast<std::size_t>(indexes.size())),
                                 std::span<const QPointF>(positions.constData(), static_cast<std::size_t>(positions.size())),
                                 characters, stretch > 0 ? stretch / 100.0 : 1.0});
    } else {
      run.setGlyphIndexes(indexes);
      run.setPositions(positions);
      painter.drawGlyphRun(QPointF(0, 0), run);
    }
    indexes.clear();
    positions.clear();
    characters.clear();
  };
  ShapedFont& shaped = ShapedIn(painter);
  for (std::size_t i = 0; i < count; ++i) {
    const QChar character = text[static_cast<qsizetype>(i)];
    for (const ShapedGlyph& glyph : Shaped(painter, shaped, character)) {
      if (!indexes.isEmpty() && !(run.rawFont() == glyph.font)) flush();
      if (indexes.isEmpty()) run.setRawFont(glyph.font);
      indexes.push_back(glyph.index);
      positions.push_back(places[i] + glyph.offset);
      characters.push_back(character);
    }
  }
  flush();
}

}  // namespace qlt
