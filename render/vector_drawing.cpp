#include "render/vector_drawing.h"

#include <QRectF>
#include <cstddef>

#include "core/parts_rec.h"

namespace qlt {

namespace {

// How far ink may reach past a part's rectangle (the overhang of text, a thick frame's outer
// half): a millimetre, in twips.
constexpr double kInkReach = 1440.0 / 25.4;

QRectF PartArea(const PartsRec& part) {
  return QRectF(QPointF(part.dPosi_X, part.dPosi_Y), QPointF(part.dPosi_X2, part.dPosi_Y2)).normalized();
}

// An image part drawn combined with AND; its picture may hold colours.
bool CombinedWithAnd(const PartsRec& part) { return part.iKind == PartKind::kImage && part.bDispMode == 0; }

}  // namespace

bool VectorDrawable(const LabelSnapshot& snapshot) {
  if (!snapshot.inverted.empty()) return false;
  const QRectF label(0, 0, snapshot.page.lLabelSize_W, snapshot.page.lLabelSize_H);
  for (std::size_t i = 0; i < snapshot.order.size(); ++i) {
    const PartsRec& part = snapshot.parts[static_cast<std::size_t>(snapshot.order[i])];
    if (!CombinedWithAnd(part)) continue;
    const QRectF area = PartArea(part);
    if (!label.contains(area)) return false;
    for (std::size_t before = 0; before < i; ++before) {
      const QRectF ink = PartArea(snapshot.parts[static_cast<std::size_t>(snapshot.order[before])])
                             .adjusted(-kInkReach, -kInkReach, kInkReach, kInkReach);
      if (ink.intersects(area)) return false;
    }
  }
  return true;
}

}  // namespace qlt
