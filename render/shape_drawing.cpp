#include "render/shape_drawing.h"

#include "core/document.h"
#include "core/vb_number.h"

namespace qlt {

namespace {

// Degrees to radians as the arcs of rounded corners take them: 3.14 / 180 in single precision.
constexpr float kRadiansPerDegree = 0.017444445f;

}  // namespace

void DrawLineParts(DrawingSurface& surface, double x1, double y1, double x2, double y2, int32_t width,
                   int32_t colour) {
  surface.drawWidth = width;
  surface.drawMode = DrawMode::kCopyPen;
  if (x1 != x2 && y1 != y2) {
    surface.line(x1, y1, x2, y2, colour);
  } else {
    // The box form of no width is the stroke itself: widened as screens once widened it, a
    // printer's stroke would gain a dot or two across and at its right end.
    surface.box(x1, y1, x2, y2, colour);
  }
  surface.foreColor = 0;
}

void PrintFrameLine(DrawingSurface& printer, double x1, double y1, double x2, double y2, int32_t colour) {
  const auto s = [](double value) { return static_cast<double>(static_cast<float>(value)); };
  printer.box(s(x1), s(y1), s(x2), s(y1), colour);
  printer.box(s(x1), s(y1), s(x1), s(y2), colour);
  printer.box(s(x2), s(y1), s(x2), s(y2), colour);
  printer.box(s(x1), s(y2), s(x2), s(y2), colour);
}

void DrawRoundBox(DrawingSurface& surface, const Document& doc, int16_t part, double x, double y, int16_t mode,
                  double percent) {
  if (!IsPartsTableNumber(part)) return;
  const PartsRec& box = doc.part(part);
  DrawRoundBox(surface, box, x, y, RoundBoxRadius(box, mode, percent, doc.zoomRate()));
}

float RoundBoxRadius(const PartsRec& box, int16_t mode, double percent, int16_t zoom) {
  switch (mode) {
    case kRoundBoxAtZoom: return static_cast<float>(box.dRound * zoom / 100);
    case kRoundBoxAsStored: return static_cast<float>(box.dRound);
    default: return static_cast<float>(box.dRound * percent / 100);
  }
}

void DrawRoundBox(DrawingSurface& surface, const PartsRec& box, double x, double y, float radius) {
  const double x1 = box.dPosi_X + x;
  const double y1 = box.dPosi_Y + y;
  const double x2 = box.dPosi_X2 + x;
  const double y2 = box.dPosi_Y2 + y;
  const int32_t colour = surface.foreColor;
  if (radius == 0) {
    surface.box(x1, y1, x2, y2, colour);
    return;
  }
  const double r = radius;
  const auto angle = [](int degrees) { return static_cast<double>(static_cast<float>(degrees) * kRadiansPerDegree); };
  surface.arc(x2 - r - 1, y1 + r, r, colour, angle(0), angle(90));
  surface.arc(x1 + r, y1 + r, r, colour, angle(90), angle(180));
  surface.arc(x1 + r, y2 - r, r, colour, angle(180), angle(270));
  surface.arc(x2 - r - 1, y2 - r, r, colour, angle(270), angle(360));
  surface.line(x1 + r, y1, x2 - r, y1, colour);
  surface.line(x1, y1 + r, x1, y2 - r, colour);
  surface.line(x1 + r, y2, x2 - r, y2, colour);
  surface.line(x2, y1 + r, x2, y2 - r, colour);
}

}  // namespace qlt
