#pragma once
// Rectangles filled in a few colours, gathered and then filled a colour at a time: a PDF page
// holds each colour's rectangles as one fill, where a fill each would repeat the colour and
// the painter's state for every bar or module. Neighbours in a row or a column of one colour
// become one rectangle. Colours are filled in the order they first came, so a rectangle may
// lie over those of a colour that came before its own, never under them.

#include <QColor>
#include <QRect>
#include <utility>
#include <vector>

class QPainter;

namespace qlt {

class RectFills {
 public:
  void add(const QRect& rect, const QColor& colour);
  // Fills what was added, colours in the order they came, without a pen and without
  // smoothing, and forgets it.
  void fill(QPainter& painter);

 private:
  std::vector<std::pair<QRgb, std::vector<QRect>>> byColour_;
};

}  // namespace qlt
