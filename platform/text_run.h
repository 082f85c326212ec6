#pragma once
// Text drawn with QPainter safely at any size and proportion. Qt renders small glyphs through
// FreeType into its glyph cache; a glyph stretched far out of its proportion (by the font's
// stretch or by the painter's transform) can fail there, and Qt then reads a bitmap that was
// never made. Such text is filled from its outlines instead. And Qt's font metrics hold only up
// to a size that no page holds anyway.

#include <QPainter>
#include <QPointF>
#include <QString>

namespace qlt {

// The largest character height in pixels that text is drawn at: 68 cm at 600 dots per inch.
inline constexpr int kMaxTextPixels = 16000;

// The character height in pixels as text is drawn: at least 1, at most kMaxTextPixels, and no
// more than the larger side of the painter's device when there is one.
int TextPixelSize(double pixels, const QPainter* painter = nullptr);

// Draws the text with its baseline's left end at `at`, in the painter's font, pen colour and
// transform.
void PaintTextRun(QPainter& painter, QPointF at, const QString& text);

}  // namespace qlt
