#pragma once
// Text drawn with QPainter safely at any size and proportion. Qt renders small glyphs through
// FreeType into its glyph cache; a glyph stretched far out of its proportion (by the font's
// stretch or by the painter's transform) can fail there, and Qt then reads a bitmap that was
// never made. Such text is filled from its outlines instead. And Qt's font metrics hold only up
// to a size that no page holds anyway.

#include <QPainter>
#include <QPointF>
#include <QString>
#include <QStringView>
#include <span>

namespace qlt {

// The largest character height in pixels that text is drawn at: 68 cm at 600 dots per inch.
inline constexpr int kMaxTextPixels = 16000;

// The character height in pixels as text is drawn: at least 1, at most kMaxTextPixels, and no
// more than the larger side of the painter's device when there is one.
int TextPixelSize(double pixels, const QPainter* painter = nullptr);

// Draws the text with its baseline's left end at `at`, in the painter's font, pen colour and
// transform.
void PaintTextRun(QPainter& painter, QPointF at, const QString& text);

// Whether the painter's device keeps text as text in the font's own glyphs (a PDF page), where
// PaintPlacedCharacters draws a line as one text object instead of one a character.
bool KeepsTextAsGlyphs(const QPainter& painter);

// Draws each character of the text on its own with its baseline's left end at its place, in
// the painter's font, pen colour and transform, as PaintTextRun draws one character. Where the
// device keeps glyphs, the characters go out as runs of glyphs, a run for each font they need.
void PaintPlacedCharacters(QPainter& painter, QStringView text, std::span<const QPointF> places);

}  // namespace qlt
