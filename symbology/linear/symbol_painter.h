#pragma once
// Puts a laid-out symbol on a surface in whole dots, turned clockwise by 0, 90, 180 or 270
// degrees, with the top-left corner of the turned extent at the given point; or renders it
// into a picture of its own.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include "symbology/linear/symbol_layout.h"

class QPainter;

namespace qlt {

// The four colours of a symbol: bars, spaces, text background, text.
struct BarColors {
  QColor bar = Qt::black;
  QColor space = Qt::white;      // spaces between and around the bars
  QColor textBack = Qt::white;   // behind the human-readable text
  QColor text = Qt::black;
};

// Any rotation other than 90, 180 and 270 counts as 0.
QSize TurnedSize(QSize size, int rotation);

// The dots per metre a picture states for a resolution in dots per inch, held to what it can
// state (from 1 to the largest int).
int DotsPerMetre(int dpi);

// Draws in the painter's current coordinates, which are expected to be device dots.
void PaintSymbol(QPainter& painter, QPoint topLeft, const SymbolLayout& layout, int rotation, const BarColors& colors);

// The symbol alone on white, at the given resolution (dots per inch); a null picture when it is
// larger than a picture may be.
QImage RenderSymbol(const SymbolLayout& layout, int rotation, const BarColors& colors, int dpi);

}  // namespace qlt
