#pragma once
// Where the drawing entry points put a symbol: on a painter at a point (the printer's page),
// or into a picture in memory at the printer's resolution (in place of a metafile).

#include <QColor>
#include <QImage>
#include <QString>

#include "symbology/linear/linear_symbol.h"

class QPainter;

namespace qlt {

// Where a *META entry point puts its picture: a picture in memory.
class BarPicture {
 public:
  BarPicture(QImage* picture) : picture_(picture) {}

  // Puts the picture where it goes; false when there is no picture to put.
  bool put(const QImage& picture) const;

 private:
  QImage* picture_ = nullptr;
};

// The style of the entry points' common arguments (see bar_entry_points.h); the rest is set by
// each entry point.
LinearStyle EntryPointStyle(int n, int w, int g, int h, int rotation, int m, const QString& font, int fw, int fh,
                            const QColor& color1, const QColor& color2, const QColor& color3, const QColor& color4);

// The symbol made with its text measured on the painter's device and drawn at x, y.
int PutOnPainter(QPainter& painter, int x, int y, const LinearType& type, const QString& data,
                 const LinearStyle& style);
// The symbol made at dpi (96 when not positive) and put into the picture; kBarBadSize when
// there is no picture to put it in.
int PutInPicture(int dpi, const BarPicture& picture, const LinearType& type, const QString& data,
                 const LinearStyle& style);

}  // namespace qlt
