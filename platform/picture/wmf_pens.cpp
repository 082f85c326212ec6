#include "platform/picture/wmf_pens.h"

#include <algorithm>

namespace qlt {

QColor WmfColour(uint32_t colourRef) {
  return QColor(static_cast<int>(colourRef & 0xFF), static_cast<int>((colourRef >> 8) & 0xFF),
                static_cast<int>((colourRef >> 16) & 0xFF));
}

QPen MakeWmfPen(const WmfPen& record, const WmfMapping& mapping) {
  const int style = record.style & 0x0F;
  if (style == kWmfPenNull) return Qt::NoPen;
  QPen pen(record.colour);
  const double width = mapping.across(record.width);
  pen.setWidthF(std::max(1.0, width));
  // Windows draws the broken styles only with pens one pixel wide.
  static constexpr Qt::PenStyle kStyles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                             Qt::DashDotDotLine};
  pen.setStyle(style < 5 && width <= 1 ? kStyles[style] : Qt::SolidLine);
  switch (record.style & 0x0F00) {
    case 0x0100: pen.setCapStyle(Qt::SquareCap); break;
    case 0x0200: pen.setCapStyle(Qt::FlatCap); break;
    default: pen.setCapStyle(Qt::RoundCap); break;
  }
  switch (record.style & 0xF000) {
    case 0x1000: pen.setJoinStyle(Qt::BevelJoin); break;
    case 0x2000: pen.setJoinStyle(Qt::MiterJoin); break;
    default: pen.setJoinStyle(Qt::RoundJoin); break;
  }
  return pen;
}

QBrush MakeWmfBrush(const WmfBrush& record) {
  if (record.style == kWmfBrushNull) return Qt::NoBrush;
  if (record.style == kWmfBrushHatched) {
    static constexpr Qt::BrushStyle kHatches[] = {Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern,
                                                  Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    return QBrush(record.colour, record.hatch >= 0 && record.hatch < 6 ? kHatches[record.hatch] : Qt::SolidPattern);
  }
  return QBrush(record.colour);
}

}  // namespace qlt
