#include "render/vector_drawing.h"

#include <cmath>
#include <cstddef>

#include "core/parts_rec.h"

namespace qlt {

namespace {

// How far ink may reach past a part's rectangle (the overhang of text, a frame's pixel on its
// far edge): a millimetre, in twips.
constexpr double kInkReach = 1440.0 / 25.4;

QRectF PartArea(const PartsRec& part) {
  return QRectF(QPointF(part.dPosi_X, part.dPosi_Y), QPointF(part.dPosi_X2, part.dPosi_Y2)).normalized();
}

QRectF Widened(const QRectF& area, double reach) { return area.adjusted(-reach, -reach, reach, reach); }

// Half the line width of a line, box or ellipse, in twips: how far its pen reaches past the
// part's rectangle.
double HalfPen(const PartsRec& part, const LabelSnapshot& snapshot) {
  if (part.iKind != PartKind::kLine && part.iKind != PartKind::kBox && part.iKind != PartKind::kCircle) return 0;
  const double width = part.bWidthUnit != 0 ? part.dLineWidth : part.dLineWidth * snapshot.printerTwipsPerDot();
  return std::isfinite(width) ? std::abs(width) / 2 : 0;
}

const PartsRec& PartAtIndex(const LabelSnapshot& snapshot, int16_t n) {
  return snapshot.parts[static_cast<std::size_t>(n)];
}

}  // namespace

VectorDrawing DrawingOnVectorPages(const LabelSnapshot& snapshot) {
  const QRectF label(0, 0, snapshot.page.lLabelSize_W, snapshot.page.lLabelSize_H);
  VectorDrawing drawing = VectorDrawing::kVectors;
  for (const int16_t n : snapshot.inverted) {
    const PartsRec& part = PartAtIndex(snapshot, n);
    if (!label.contains(Widened(PartArea(part), HalfPen(part, snapshot)))) return VectorDrawing::kRasterPages;
    drawing = VectorDrawing::kCellRasters;
  }
  return drawing;
}

bool VectorDrawable(const LabelSnapshot& snapshot) {
  return DrawingOnVectorPages(snapshot) != VectorDrawing::kRasterPages;
}

QRectF LabelInkArea(const LabelSnapshot& snapshot) {
  QRectF area = Widened(QRectF(0, 0, snapshot.page.lLabelSize_W, snapshot.page.lLabelSize_H), kInkReach);
  const auto add = [&](int16_t n) {
    const PartsRec& part = PartAtIndex(snapshot, n);
    const QRectF ink = Widened(PartArea(part), kInkReach + HalfPen(part, snapshot));
    if (ink.isValid()) area |= ink;  // a part without a place of its own (NaN) has no ink
  };
  for (const int16_t n : snapshot.order) add(n);
  for (const int16_t n : snapshot.inverted) add(n);
  return area;
}

}  // namespace qlt
